#include "game/LogicaEscenas/EdicionCoches/TextureManager.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.hpp"
#include "engine/platform/ImageCodec.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/resources/Texture.hpp"
#include "game/LogicaEscenas/EdicionCoches/VariablesGlobalesTexturasCargadas.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"

namespace fs = std::filesystem;

namespace {

// A picture name is one plain file name: no separators, no "." or "..", nothing a path could be
// built from. The names the game makes ("modelo_1_piloto_7") always pass.
bool NombreValido(std::string_view nombre) {
  if (nombre.empty()) return false;
  return std::all_of(nombre.begin(), nombre.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// The file of a stored picture; none when the store has no folder (kept in memory) or the name is
// not a plain file name.
std::optional<fs::path> RutaTexturaGuardada(std::string_view nombre) {
  if (!NombreValido(nombre)) return std::nullopt;
  const fs::path& carpeta = AlmacenDatos::Prefs().DataDir();
  if (carpeta.empty()) return std::nullopt;
  return carpeta / fs::path(std::string(nombre));
}

bool EsPotenciaDeDos(int n) { return n > 0 && (n & (n - 1)) == 0; }

}  // namespace

std::shared_ptr<engine::Texture> TextureManager::CargarTexturaGuardada(std::string_view nombre_textura) {
  const auto ruta = RutaTexturaGuardada(nombre_textura);
  if (!ruta) return nullptr;
  std::error_code ec;
  if (!fs::is_regular_file(*ruta, ec)) return nullptr;

  // The codec checks the file's size and the picture's sides before decoding anything.
  std::optional<engine::Texture> leida = engine::image::DecodePngFile(*ruta);
  if (!leida || leida->empty()) return nullptr;

  auto textura = std::make_shared<engine::Texture>(std::move(*leida));
  const int lado_mayor = std::max(textura->width, textura->height);
  constexpr int lado_maximo = VariablesGlobalesTexturasCargadas::max_textura_carrocerias;
  if (lado_mayor > lado_maximo) {
    // Kept in its proportions, as a picture loaded with a maximum side.
    const double escala = static_cast<double>(lado_maximo) / lado_mayor;
    const int ancho = std::max(1, static_cast<int>(std::lround(textura->width * escala)));
    const int alto = std::max(1, static_cast<int>(std::lround(textura->height * escala)));
    *textura = engine::image::Resize(*textura, ancho, alto);
  }
  textura->name = std::string(nombre_textura);
  ConfigurarTextura(*textura);
  return textura;
}

void TextureManager::EliminarTexturaGuardada(std::string_view nombre_textura) {
  const auto ruta = RutaTexturaGuardada(nombre_textura);
  if (!ruta) return;
  std::error_code ec;
  const fs::file_status estado = fs::symlink_status(*ruta, ec);
  // Only a file (or a link) of that name; a folder that happens to carry the name is left alone.
  if (ec || !(fs::is_regular_file(estado) || fs::is_symlink(estado))) return;
  fs::remove(*ruta, ec);  // a file that cannot be removed stays; the next reset tries again
}

bool TextureManager::SaveTextureAsPNG(const engine::Texture& texture, std::string_view filename) {
  const auto ruta = RutaTexturaGuardada(filename);
  if (!ruta) return false;
  const std::size_t bytes_esperados =
      texture.empty() ? 0u : static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4u;
  if (bytes_esperados == 0 || texture.rgba.size() != bytes_esperados) return false;
  return engine::image::EncodePngFile(texture, *ruta);
}

void TextureManager::ConfigurarTextura(engine::Texture& textura_cargada) {
  if (!EsPotenciaDeDos(textura_cargada.width) || !EsPotenciaDeDos(textura_cargada.height)) {
    engine::Log::Warn("No se puede comprimir porque no es POT. " + std::to_string(textura_cargada.width) + "  " +
                      std::to_string(textura_cargada.height));
  }
}
