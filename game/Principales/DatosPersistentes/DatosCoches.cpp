/*
 * Turns a class number, and an area or component number where one applies, into a text key, then
 * reads or writes an integer under that key in the preferences store. The helpers in the unnamed
 * namespace build the keys and hold the valid ranges, so the public getters and setters stay
 * one-line calls. Derived figures such as repair cost and speed penalty are computed from those
 * getters on each call and are not cached. The livery part works in memory instead: makers for the
 * default textures are registered, the textures are loaded into a shared table, and then they are
 * handed to the team records of each class.
 */
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Texture.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"

namespace {

// ---- Keys and their defaults (k = class, appended as decimal text) ----
constexpr std::string_view clave_coche_seleccionado = "CocheSeleccionado";
// Must lie within 0-2, because GetCocheSeleccionado also returns it in place of a stored value
// that is out of range.
constexpr int coche_seleccionado_inicial = 0;  // STANDARD
constexpr std::string_view prefijo_coche_comprado = "CocheComprado_";
// The keys under this prefix are separate from the "Mejoras" ones below: storing an upgrade level
// does not move the count of steps bought, nor the reverse.
constexpr std::string_view prefijo_nivel_mejora = "NivelMejora";  // + area + "Coche" + k
constexpr std::string_view infijo_coche = "Coche";
// "Mejoras" + area word + "DesbloqueadaCoche" + k, the words in area order 0-7.
constexpr std::string_view prefijo_mejoras_desbloqueadas = "Mejoras";
constexpr std::string_view sufijo_mejoras_desbloqueadas = "DesbloqueadaCoche";
// The position of a word is its area number, and the word is part of a saved key. Reordering the
// list or changing a spelling would make existing saves read as 0 for the areas concerned.
constexpr std::array<std::string_view, DatosCoches::numero_areas_mejora> palabras_areas_mejora = {
    "Aerodinamica", "Motor", "Neumaticos", "Suspension", "Transmision", "Frenos", "Gasolina", "Escape"};
// The enumerators serve as indices into palabras_areas_mejora, so both lists must keep the same
// order. They also match the public area numbers 0-7, which GetMejorasDesbloqueadas casts straight
// to this type.
enum AreaMejora { aerodinamica, motor, neumaticos, suspension, transmision, frenos, gasolina, escape };
// "Ajustes" + area word + "Coche" + k.
constexpr std::string_view clave_ajustes_motor = "AjustesMotorCoche";
constexpr std::string_view clave_ajustes_transmision = "AjustesTransmisionCoche";
constexpr std::string_view clave_ajustes_suspension = "AjustesSuspensionCoche";
constexpr std::string_view clave_ajustes_aerodinamica = "AjustesAerodinamicaCoche";
constexpr std::string_view prefijo_mantenimiento = "Mantenimiento_";  // + i + "Coche" + k

constexpr int entero_verdadero = 1;  // booleans are stored as the integer 1

// Start values of the in-memory fields.
constexpr float factor_mejora_desbloqueada_inicial = 0.051f;  // speed units per upgrade step

// Maintenance penalty: the points missing from six perfect components, over 12.
constexpr int suma_mantenimiento_perfecto =
    DatosCoches::numero_componentes_mantenimiento * DatosCoches::estado_mantenimiento_perfecto;
// Each missing point costs about 0.083, so twelve missing points cost 1.
constexpr float penalizacion_por_punto_mantenimiento = 1.0f / 12.0f;

// ---- Default body textures, until the art gives the classes their own look ----
constexpr int lado_textura_predeterminada = 256;        // pixels
constexpr int alto_franja_textura_predeterminada = 48;  // pixels, the stripe along the middle
constexpr float aclarado_franja = 0.45f;                // stripe = base + 45 % of the way to white
constexpr std::array<engine::Color, DatosCoches::numero_clases_coche> colores_base_clases = {
    engine::Color::FromBytes(0xb8, 0xb8, 0xb8),   // STANDARD: silver
    engine::Color::FromBytes(0x2a, 0x48, 0x8d),   // ENDURANCE: blue
    engine::Color::FromBytes(0x9a, 0x12, 0x14)};  // HIGH SPEED: red

// The store is looked up at each use rather than kept in a static reference, so nothing here holds
// on to it between calls.
engine::Preferences& Prefs() { return AlmacenDatos::Prefs(); }

// Appends the number as decimal text with no separator, e.g. "CocheComprado_" and 2 give
// "CocheComprado_2".
std::string Clave(std::string_view prefijo, int indice) {
  std::string clave(prefijo);
  clave += std::to_string(indice);
  return clave;
}

// The area comes first here, as it does in the key, while the public level methods take the class
// first. Area 3 of class 1 gives "NivelMejora3Coche1".
std::string ClaveNivelMejora(int indice_mejora, int indice_coche) {
  std::string clave = Clave(prefijo_nivel_mejora, indice_mejora);
  clave += infijo_coche;
  clave += std::to_string(indice_coche);
  return clave;
}

// For motor and class 2 the key is "MejorasMotorDesbloqueadaCoche2". The area indexes the word
// table unchecked, so callers must pass a value from 0 to 7.
std::string ClaveMejorasDesbloqueadas(AreaMejora area, int indice_coche) {
  std::string clave(prefijo_mejoras_desbloqueadas);
  clave += palabras_areas_mejora[static_cast<std::size_t>(area)];
  clave += sufijo_mejoras_desbloqueadas;
  clave += std::to_string(indice_coche);
  return clave;
}

// Component 4 of class 0 gives "Mantenimiento_4Coche0".
std::string ClaveMantenimiento(int i, int indice_coche) {
  std::string clave = Clave(prefijo_mantenimiento, i);
  clave += infijo_coche;
  clave += std::to_string(indice_coche);
  return clave;
}

template <class T, std::size_t N>
T ElementoOPorDefecto(const std::array<T, N>& tabla, int indice, T por_defecto) {
  // The sign is tested before the cast, since a negative int converted to size_t becomes a huge
  // number. For a table of 12, index 11 is the last one read and 12 gives the default.
  if (indice < 0 || static_cast<std::size_t>(indice) >= N) return por_defecto;
  return tabla[static_cast<std::size_t>(indice)];
}

// Both ends of the range are valid, 12 meaning that the area is fully upgraded. A missing key
// counts as no steps bought.
int LeerMejorasDesbloqueadas(AreaMejora area, int indice_coche) {
  return AlmacenDatos::LeerIndice(ClaveMejorasDesbloqueadas(area, indice_coche), 0, 0, DatosCoches::numero_pasos_mejora);
}
// Writes the value as given; the range 0-12 is applied when it is read back.
void GuardarMejorasDesbloqueadas(AreaMejora area, int indice_coche, int valor) {
  Prefs().SetInt(ClaveMejorasDesbloqueadas(area, indice_coche), valor);
}

// The highest valid setting is 2, one less than the number of settings, because the result indexes
// the three-element modifier tables.
int LeerAjuste(std::string_view prefijo, int indice_coche) {
  return AlmacenDatos::LeerIndice(Clave(prefijo, indice_coche), DatosCoches::ajuste_predeterminado, 0,
                    DatosCoches::numero_ajustes - 1);
}

// Limits the component to 0-1 before scaling, as converting a float outside the byte range would
// be undefined. Adding 0.5 rounds to nearest instead of cutting off: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t Byte(float componente) {
  const float limitado = componente < 0.0f ? 0.0f : (componente > 1.0f ? 1.0f : componente);
  return static_cast<std::uint8_t>(limitado * 255.0f + 0.5f);
}

// A plain body texture for a class: its colour, with a lighter stripe along the middle.
std::shared_ptr<engine::Texture> CrearTexturaPredeterminada(int indice_coche) {
  // The class is not checked here, so it must be 0-2; RegistrarTexturasPorDefecto passes just its
  // loop values.
  const engine::Color base = colores_base_clases[static_cast<std::size_t>(indice_coche)];
  // Each channel moves 45 % of its distance to 1, so it cannot pass white. Silver's 184 becomes
  // 184 + 0.45 x 71, about 216. Alpha is not passed on from the base colour.
  const engine::Color franja(base.r + (1.0f - base.r) * aclarado_franja, base.g + (1.0f - base.g) * aclarado_franja,
                             base.b + (1.0f - base.b) * aclarado_franja);
  auto textura = std::make_shared<engine::Texture>();
  // The name equals the resource path under which this texture is registered.
  textura->name = std::string(DatosCoches::ruta_textura_carroceria_predeterminada) + std::to_string(indice_coche);
  textura->width = lado_textura_predeterminada;
  textura->height = lado_textura_predeterminada;
  // Four bytes per pixel, 256 x 256 x 4 = 262144 in total. The loops below write through the index
  // without growing the buffer, so it must have its full size first.
  textura->rgba.resize(static_cast<std::size_t>(lado_textura_predeterminada) * lado_textura_predeterminada * 4u);
  // (256 - 48) / 2 = 104, so the stripe covers rows 104 to 151 and leaves 104 rows on either side.
  const int inicio_franja = (lado_textura_predeterminada - alto_franja_textura_predeterminada) / 2;
  const int fin_franja = inicio_franja + alto_franja_textura_predeterminada;
  std::size_t i = 0;
  for (int y = 0; y < lado_textura_predeterminada; ++y) {
    // The colour depends on the row alone, so it is chosen once per row. The reference stays valid
    // because both colours live until the function returns.
    const engine::Color& c = (y >= inicio_franja && y < fin_franja) ? franja : base;
    for (int x = 0; x < lado_textura_predeterminada; ++x) {
      textura->rgba[i++] = Byte(c.r);
      textura->rgba[i++] = Byte(c.g);
      textura->rgba[i++] = Byte(c.b);
      textura->rgba[i++] = Byte(c.a);
    }
  }
  return textura;
}

// Gives the address of the static vector itself, so callers work on the shared records and not on
// a copy. A further class would need its own case here, or it would be treated as having no
// records.
std::vector<Coche>* ModelosClase(int indice_coche) {
  switch (indice_coche) {
    case 0:
      return &DatosCoches::array_coches_modelo_0;
    case 1:
      return &DatosCoches::array_coches_modelo_1;
    case 2:
      return &DatosCoches::array_coches_modelo_2;
    default:
      return nullptr;
  }
}

}  // namespace

int DatosCoches::neumaticos_seleccionados = 0;
float DatosCoches::factor_mejora_desbloqueada = factor_mejora_desbloqueada_inicial;
float DatosCoches::velocidad_base_coches = 0.0f;
bool DatosCoches::coche_adelantando = false;
std::vector<Coche> DatosCoches::array_coches_modelo_0;
std::vector<Coche> DatosCoches::array_coches_modelo_1;
std::vector<Coche> DatosCoches::array_coches_modelo_2;
std::array<Coche::Textura, DatosCoches::numero_clases_coche> DatosCoches::array_texturas_carrocerias_predeterminadas;

// Stored preferences are left alone, so purchases, upgrades and setups survive. Clearing the
// vectors destroys the records: spans, pointers or references to them taken earlier must not be
// used afterwards.
void DatosCoches::ReiniciarValoresEnMemoria() {
  neumaticos_seleccionados = 0;  // super_blandos
  factor_mejora_desbloqueada = factor_mejora_desbloqueada_inicial;
  velocidad_base_coches = 0.0f;
  coche_adelantando = false;
  array_coches_modelo_0.clear();
  array_coches_modelo_1.clear();
  array_coches_modelo_2.clear();
  // The table keeps its three elements and each becomes null until
  // InicializarTexturasPredeterminadas fills it again.
  for (auto& textura : array_texturas_carrocerias_predeterminadas) textura.reset();
}

// The path is built exactly as in InicializarTexturasPredeterminadas; the two must stay alike, or
// the load would ask for a path that has no maker from here.
void DatosCoches::RegistrarTexturasPorDefecto(engine::Resources& resources) {
  for (int c = 0; c < numero_clases_coche; ++c) {
    std::string ruta = std::string(ruta_textura_carroceria_predeterminada) + std::to_string(c);
    if (resources.Has<engine::Texture>(ruta)) continue;
    // The class number is captured by value because the maker can be run after the loop variable
    // is gone.
    resources.Register<engine::Texture>(std::move(ruta), [c] { return CrearTexturaPredeterminada(c); });
  }
}

// ---- Classes ----

int DatosCoches::GetCocheSeleccionado() {
  return AlmacenDatos::LeerIndice(clave_coche_seleccionado, coche_seleccionado_inicial, 0, numero_clases_coche - 1);
}
void DatosCoches::SetCocheSeleccionado(int i) { Prefs().SetInt(clave_coche_seleccionado, i); }

// A missing key means not bought. That holds for class 0 too, although its unlock price is 0,
// until SetCocheComprado has been called for it.
bool DatosCoches::GetCocheComprado(int indice_coche) {
  return Prefs().GetInt(Clave(prefijo_coche_comprado, indice_coche), 0) != 0;
}
void DatosCoches::SetCocheComprado(int indice_coche) {
  Prefs().SetInt(Clave(prefijo_coche_comprado, indice_coche), entero_verdadero);
}

int DatosCoches::GetCosteDesbloqueoCoche(int indice_coche) {
  return ElementoOPorDefecto(array_coste_desbloqueo_coches, indice_coche, 0);
}

// ---- Upgrades ----

int DatosCoches::GetNivelMejoraCoche(int indice_coche, int indice_mejora) {
  return AlmacenDatos::LeerIndice(ClaveNivelMejora(indice_mejora, indice_coche), 0, 0, numero_pasos_mejora);
}
void DatosCoches::SetNivelMejoraCoche(int indice_coche, int indice_mejora, int nivel_mejora) {
  Prefs().SetInt(ClaveNivelMejora(indice_mejora, indice_coche), nivel_mejora);
}

// The level is the index of the next step's price: level 0 costs 1000 and level 3 costs 8000.
int DatosCoches::GetCosteMejora(int /*indice_coche*/, int nivel_mejora) {
  return ElementoOPorDefecto(array_coste_mejoras, nivel_mejora, 0);
}

// Each named pair fixes one area and shares its key with the indexed pair further down, so
// GetMejorasMotorDesbloqueadas(k) and GetMejorasDesbloqueadas(k, 1) read the same stored count.
int DatosCoches::GetMejorasAerodinamicaDesbloqueadas(int k) { return LeerMejorasDesbloqueadas(aerodinamica, k); }
void DatosCoches::SetMejorasAerodinamicaDesbloqueadas(int k, int v) { GuardarMejorasDesbloqueadas(aerodinamica, k, v); }
int DatosCoches::GetMejorasMotorDesbloqueadas(int k) { return LeerMejorasDesbloqueadas(motor, k); }
void DatosCoches::SetMejorasMotorDesbloqueadas(int k, int v) { GuardarMejorasDesbloqueadas(motor, k, v); }
int DatosCoches::GetMejorasNeumaticosDesbloqueadas(int k) { return LeerMejorasDesbloqueadas(neumaticos, k); }
void DatosCoches::SetMejorasNeumaticosDesbloqueadas(int k, int v) { GuardarMejorasDesbloqueadas(neumaticos, k, v); }
int DatosCoches::GetMejorasSuspensionDesbloqueadas(int k) { return LeerMejorasDesbloqueadas(suspension, k); }
void DatosCoches::SetMejorasSuspensionDesbloqueadas(int k, int v) { GuardarMejorasDesbloqueadas(suspension, k, v); }
int DatosCoches::GetMejorasTransmisionDesbloqueadas(int k) { return LeerMejorasDesbloqueadas(transmision, k); }
void DatosCoches::SetMejorasTransmisionDesbloqueadas(int k, int v) { GuardarMejorasDesbloqueadas(transmision, k, v); }
int DatosCoches::GetMejorasFrenosDesbloqueadas(int k) { return LeerMejorasDesbloqueadas(frenos, k); }
void DatosCoches::SetMejorasFrenosDesbloqueadas(int k, int v) { GuardarMejorasDesbloqueadas(frenos, k, v); }
int DatosCoches::GetMejorasGasolinaDesbloqueadas(int k) { return LeerMejorasDesbloqueadas(gasolina, k); }
void DatosCoches::SetMejorasGasolinaDesbloqueadas(int k, int v) { GuardarMejorasDesbloqueadas(gasolina, k, v); }
int DatosCoches::GetMejorasEscapeDesbloqueadas(int k) { return LeerMejorasDesbloqueadas(escape, k); }
void DatosCoches::SetMejorasEscapeDesbloqueadas(int k, int v) { GuardarMejorasDesbloqueadas(escape, k, v); }

int DatosCoches::GetMejorasDesbloqueadas(int indice_coche, int indice_mejora) {
  // Checked before the cast because the area then indexes the word table that forms the key.
  if (indice_mejora < 0 || indice_mejora >= numero_areas_mejora) return 0;
  return LeerMejorasDesbloqueadas(static_cast<AreaMejora>(indice_mejora), indice_coche);
}
void DatosCoches::SetMejorasDesbloqueadas(int indice_coche, int indice_mejora, int valor) {
  if (indice_mejora < 0 || indice_mejora >= numero_areas_mejora) return;
  GuardarMejorasDesbloqueadas(static_cast<AreaMejora>(indice_mejora), indice_coche, valor);
}

// Goes through the range-limited reader, so each area adds between 0 and 12 whatever the save
// holds.
int DatosCoches::CalcularMejorasTotalesDesbloqueadas(int indice_coche) {
  int total = 0;
  for (int area = 0; area < numero_areas_mejora; ++area) total += GetMejorasDesbloqueadas(indice_coche, area);
  return total;
}

// ---- Setup ----

int DatosCoches::GetAjustesMotorGuardado(int indice_coche) { return LeerAjuste(clave_ajustes_motor, indice_coche); }
int DatosCoches::GetAjustesTransmisionGuardado(int indice_coche) {
  return LeerAjuste(clave_ajustes_transmision, indice_coche);
}
int DatosCoches::GetAjustesSuspensionGuardado(int indice_coche) {
  return LeerAjuste(clave_ajustes_suspension, indice_coche);
}
int DatosCoches::GetAjustesAerodinamicaGuardado(int indice_coche) {
  return LeerAjuste(clave_ajustes_aerodinamica, indice_coche);
}
// The setup setters take the setting first and the class second, the reverse of the upgrade
// setters. Both are plain ints, so swapped arguments would compile and write to another class's
// key.
void DatosCoches::SetAjustesMotorGuardado(int indice_ajuste_motor, int indice_coche) {
  Prefs().SetInt(Clave(clave_ajustes_motor, indice_coche), indice_ajuste_motor);
}
void DatosCoches::SetAjustesTransmisionGuardado(int indice_reglajes_marchas, int indice_coche) {
  Prefs().SetInt(Clave(clave_ajustes_transmision, indice_coche), indice_reglajes_marchas);
}
void DatosCoches::SetAjustesSuspensionGuardado(int indice_ajuste_suspension, int indice_coche) {
  Prefs().SetInt(Clave(clave_ajustes_suspension, indice_coche), indice_ajuste_suspension);
}
void DatosCoches::SetAjustesAerodinamicaGuardado(int indice_ajuste_aerodinamica, int indice_coche) {
  Prefs().SetInt(Clave(clave_ajustes_aerodinamica, indice_coche), indice_ajuste_aerodinamica);
}

// ---- Maintenance ----

int DatosCoches::GetEstadoMantenimiento(int i, int indice_coche) {
  return AlmacenDatos::LeerIndice(ClaveMantenimiento(i, indice_coche), estado_mantenimiento_perfecto, 0,
                    estado_mantenimiento_perfecto);
}
// Here the new state stands between the component and the class; the getter takes just the outer
// two.
void DatosCoches::SetEstadoMantenimiento(int i, int valor, int indice_coche) {
  Prefs().SetInt(ClaveMantenimiento(i, indice_coche), valor);
}

// The minimum applies up to 50 steps, where 50 x 50 = 2500. With 60 steps the cost is 3000, and
// with the full 96 it is 4800.
int DatosCoches::GetCosteReparacionCoche(int indice_coche) {
  const int coste = coste_reparacion_por_mejora * CalcularMejorasTotalesDesbloqueadas(indice_coche);
  return coste > coste_reparacion_minimo ? coste : coste_reparacion_minimo;
}

// With all six components at 8 the sum is 48, so 12 points are missing and the result is 1. Each
// state is read within 0-10, which keeps the sum at 60 or less and the result from going negative.
float DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche() {
  const int coche = GetCocheSeleccionado();
  int suma = 0;
  for (int i = 0; i < numero_componentes_mantenimiento; ++i) suma += GetEstadoMantenimiento(i, coche);
  return static_cast<float>(suma_mantenimiento_perfecto - suma) * penalizacion_por_punto_mantenimiento;
}

float DatosCoches::ModificadoresParametrosCoche(int parametro, int coche) {
  // The class must be checked separately, since it picks the row before ElementoOPorDefecto can
  // check the column.
  if (coche < 0 || coche >= numero_clases_coche) return 0.0f;
  return ElementoOPorDefecto(array_parametros_coches[static_cast<std::size_t>(coche)], parametro, 0.0f);
}

// ---- Team livery records ----

std::span<Coche> DatosCoches::ObtenerArrayModeloCoches(int indice_coche) {
  std::vector<Coche>* modelos = ModelosClase(indice_coche);
  if (!modelos) return {};
  return std::span<Coche>(*modelos);
}

// Needs the engine to be available through AlmacenDatos, and the default makers to be registered
// if no other texture answers to these paths.
void DatosCoches::InicializarTexturasPredeterminadas() {
  engine::Resources& resources = AlmacenDatos::Motor().resources();
  for (int c = 0; c < numero_clases_coche; ++c) {
    array_texturas_carrocerias_predeterminadas[static_cast<std::size_t>(c)] =
        resources.Load<engine::Texture>(std::string(ruta_textura_carroceria_predeterminada) + std::to_string(c));
  }
}

void DatosCoches::ReestablecerTexturasCoches() {
  // Must come first: the table is null after a reset, and the loop below would hand those nulls to
  // the records.
  InicializarTexturasPredeterminadas();
  for (int c = 0; c < numero_clases_coche; ++c) {
    // A class whose records are not built yet yields an empty span and is skipped.
    for (Coche& coche : ObtenerArrayModeloCoches(c)) {
      coche.EstablecerTexturas(array_texturas_carrocerias_predeterminadas[static_cast<std::size_t>(c)]);
    }
  }
}
