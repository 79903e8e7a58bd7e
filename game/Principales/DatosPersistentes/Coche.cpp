/*
 * A record settles which texture and colour its car body shows, and keeps the colour in
 * preferences. AlmacenDatos must be bound before construction, since the constructor reads the
 * saved colour at once. The textures stay empty until EstablecerTexturas supplies the default. A
 * current texture pointer that differs from the default one marks a chosen picture, and
 * GetTexturaPintada and PintarMaterial rely on that difference.
 */
#include "game/Principales/DatosPersistentes/Coche.hpp"

#include <string>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Texture.hpp"
#include "game/LogicaEscenas/EdicionCoches/TextureManager.hpp"
#include "game/LogicaEscenas/EdicionCoches/VariablesGlobalesTexturasCargadas.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"

namespace {

constexpr const char* prefijo_color_carroceria = "IndiceColorCarroceriaCoche_";
constexpr const char* separador_piloto_color = "_Piloto_";

bool ColorValido(int indice_color) { return indice_color >= 0 && indice_color < Coche::numero_colores_carroceria; }

// Ten teams share each colour: team p starts with colour p mod 10 (team 13 with colour 3).
int ColorPredeterminado(int indice_piloto) {
  // The remainder takes the sign of the dividend: -3 % 10 is -3, which is moved up to 7 so that it
  // stays a colour index.
  const int resto = indice_piloto % Coche::numero_colores_carroceria;
  return resto < 0 ? resto + Coche::numero_colores_carroceria : resto;
}

}  // namespace

// The default colour is initialised before the body runs because the read there falls back on it.
// Members are initialised in declaration order, so the default must stay declared ahead of
// indice_color_carroceria, which copies it.
Coche::Coche(int indice_coche_, int indice_piloto_, bool textura_editable_)
    : indice_coche(indice_coche_),
      indice_piloto(indice_piloto_),
      textura_editable(textura_editable_),
      indice_color_carroceria_predeterminado(ColorPredeterminado(indice_piloto_)),
      indice_color_carroceria(indice_color_carroceria_predeterminado) {
  indice_color_carroceria = GetIndiceColorCarroceriaGuardado();
}

// Class 1 and team 13 give "IndiceColorCarroceriaCoche_1_Piloto_13"; with a different spelling,
// colours already saved would no longer be found.
std::string Coche::ClaveColorCarroceria() const {
  std::string clave = prefijo_color_carroceria;
  clave += std::to_string(indice_coche);
  clave += separador_piloto_color;
  clave += std::to_string(indice_piloto);
  return clave;
}

void Coche::EstablecerTexturas(Textura textura_predeterminada) {
  textura_carroceria_predeterminada = std::move(textura_predeterminada);
  // Equal pointers mean that the team has no picture of its own.
  textura_carroceria = textura_carroceria_predeterminada;
  if (!textura_editable) return;
  if (Textura guardada = TextureManager::CargarTexturaGuardada(
          VariablesGlobalesTexturasCargadas::GetNombreTexturaCargadaCarroceria(indice_coche, indice_piloto))) {
    textura_carroceria = std::move(guardada);
  }
}

Coche::Textura Coche::GetTexturaPintada() const {
  // A texture other than the default wins at once. With no engine bound there are no resources to
  // search, so the current texture is returned as it is.
  if (textura_carroceria != textura_carroceria_predeterminada || !AlmacenDatos::Vinculado()) return textura_carroceria;
  engine::Resources& recursos = AlmacenDatos::Motor().resources();
  std::string ruta(DatosCoches::ruta_librea_equipo);
  ruta += std::to_string(indice_coche);
  ruta += '_';
  ruta += std::to_string(indice_piloto);
  if (!recursos.Has<engine::Texture>(ruta)) return textura_carroceria;
  Textura propia = recursos.Load<engine::Texture>(ruta);
  // A livery that is listed but loads as null also falls back to the current texture.
  return propia ? propia : textura_carroceria;
}

void Coche::ResetearCarroceria() {
  textura_carroceria = textura_carroceria_predeterminada;
  indice_color_carroceria = indice_color_carroceria_predeterminado;
  // The default is stored as a value, so the key stays present after a reset.
  AlmacenDatos::Prefs().SetInt(ClaveColorCarroceria(), indice_color_carroceria);
  TextureManager::EliminarTexturaGuardada(
      VariablesGlobalesTexturasCargadas::GetNombreTexturaCargadaCarroceria(indice_coche, indice_piloto));
}

void Coche::SetIndiceColorCarroceriaGuardado(int indice_color, int /*indice_equipo*/) {
  // The colour index is used to index the colour table when the car is painted; one outside it
  // would be a fault of the caller and is not kept.
  if (!ColorValido(indice_color)) return;
  indice_color_carroceria = indice_color;
  AlmacenDatos::Prefs().SetInt(ClaveColorCarroceria(), indice_color);
}

int Coche::GetIndiceColorCarroceriaGuardado() const {
  // A damaged save may hold any number here; it is read as the team's default colour.
  const int guardado = AlmacenDatos::Prefs().GetInt(ClaveColorCarroceria(), indice_color_carroceria_predeterminado);
  return ColorValido(guardado) ? guardado : indice_color_carroceria_predeterminado;
}

// Afterwards both pointers are null and therefore equal, so GetTexturaPintada goes on to look for
// the team's livery.
void Coche::LiberarTexturasCarroceria() {
  textura_carroceria_predeterminada.reset();
  textura_carroceria.reset();
}

void Coche::PintarMaterial(engine::Material& material) const {
  material.SetTexture(propiedad_textura_librea, GetTexturaPintada());
  // The field is public and can be set without passing SetIndiceColorCarroceriaGuardado, so it is
  // checked again before it indexes the table; a 12 would paint the default colour.
  const int color = indice_color_carroceria >= 0 && indice_color_carroceria < numero_colores_carroceria
                        ? indice_color_carroceria
                        : indice_color_carroceria_predeterminado;
  material.SetColor(engine::Material::kColor, DatosCoches::array_colores_carrocerias[static_cast<std::size_t>(color)]);
}
