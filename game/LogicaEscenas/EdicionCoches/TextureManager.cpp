#include "game/LogicaEscenas/EdicionCoches/TextureManager.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/GalleryPicker.hpp"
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

int SiguientePotenciaDeDos(int n) {
  int potencia = 1;
  while (potencia < n && potencia < (1 << 30)) potencia <<= 1;
  return potencia;
}

// Rounds to the nearest integer, halves to the even neighbour.
int RedondeoPar(double x) { return static_cast<int>(std::nearbyint(x)); }

// A picture loaded "with a maximum side": a larger one comes down in its proportions.
void AjustarLadoMaximo(engine::Texture& textura, int lado_maximo) {
  const int lado_mayor = std::max(textura.width, textura.height);
  if (lado_mayor <= lado_maximo) return;
  const double escala = static_cast<double>(lado_maximo) / lado_mayor;
  const int ancho = std::max(1, static_cast<int>(std::lround(textura.width * escala)));
  const int alto = std::max(1, static_cast<int>(std::lround(textura.height * escala)));
  textura = engine::image::Resize(textura, ancho, alto);
}

std::string Medidas(const engine::Texture& t) { return std::to_string(t.width) + "x" + std::to_string(t.height); }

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
  AjustarLadoMaximo(*textura, VariablesGlobalesTexturasCargadas::max_textura_carrocerias);
  textura->name = std::string(nombre_textura);
  ConfigurarTextura(*textura);
  return textura;
}

int TextureManager::LimiteImportacion(int max_texture_size) {
  constexpr int limite = VariablesGlobalesTexturasCargadas::max_textura_carrocerias;
  return (max_texture_size >= 1 && max_texture_size < limite) ? max_texture_size : limite;
}

engine::Texture TextureManager::ResizeTextureToPOT(const engine::Texture& source, int maxSize) {
  if (source.empty() || maxSize < 1) return {};
  const double a = static_cast<double>(source.width) / source.height;
  int ancho = maxSize;
  int alto = maxSize;
  if (a >= 1.0) {
    alto = RedondeoPar(maxSize / a);
  } else {
    ancho = RedondeoPar(a * maxSize);
  }
  return ResizeTexture(source, SiguientePotenciaDeDos(std::max(1, ancho)), SiguientePotenciaDeDos(std::max(1, alto)));
}

engine::Texture TextureManager::ResizeTexture(const engine::Texture& source, int targetWidth, int targetHeight) {
  return engine::image::Resize(source, targetWidth, targetHeight);
}

TextureManager::Textura TextureManager::ImportarArchivo(const std::string& ruta, std::string_view nombre_textura,
                                                        int max_texture_size) {
  if (ruta.empty() || !NombreValido(nombre_textura)) return nullptr;
  const int limite = LimiteImportacion(max_texture_size);
  // PNG only, checked before anything is decoded: the file's size, the declared sides, the
  // channels and the bytes the picture would take.
  std::optional<engine::Texture> leida = engine::image::DecodePngFile(ruta);
  if (!leida || leida->empty()) return nullptr;
  auto textura = std::make_shared<engine::Texture>(std::move(*leida));
  AjustarLadoMaximo(*textura, limite);
  if (textura->empty()) return nullptr;
  engine::Log::Info("Textura cargada: " + Medidas(*textura));
  if (!EsPotenciaDeDos(textura->width) || !EsPotenciaDeDos(textura->height)) {
    engine::Log::Info("Redimensionando a POT...");
    *textura = ResizeTextureToPOT(*textura, limite);
    if (textura->empty()) return nullptr;
    engine::Log::Info("Redimensionada: " + Medidas(*textura));
  }
  if (!SaveTextureAsPNG(*textura, nombre_textura)) return nullptr;
  textura->name = std::string(nombre_textura);
  ConfigurarTextura(*textura);
  return textura;
}

void TextureManager::CargarTexturaYGuardar(std::string nombre_textura, int max_texture_size, Completada completada) {
  engine::platform::GalleryPicker& selector = AlmacenDatos::Motor().gallery();
  selector.Pick({titulo_selector, tipo_imagen},
                [nombre = std::move(nombre_textura), max_texture_size,
                 completada = std::move(completada)](const std::string& ruta) {
                  Textura textura = ImportarArchivo(ruta, nombre, max_texture_size);
                  const bool exito = textura != nullptr;
                  completada(exito, std::move(textura));
                });
}

void TextureManager::CancelarImportacion() {
  if (AlmacenDatos::Vinculado()) AlmacenDatos::Motor().gallery().Abandon();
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
