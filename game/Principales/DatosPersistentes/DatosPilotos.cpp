/*
 * Combines the fixed roster tables with values read from the preferences store at each call to
 * give the hired driver, skills, prices, names and experience. The hiring choice is stored as nine
 * flags, which GetPilotoContratado turns into the index that the player's name lookups and the
 * race award start from. Both prices are worked out from the skills, so raising a skill changes
 * them at the next call. Edited names are stored apart from the default tables, and the lookup by
 * car name uses only the defaults. nombre_player_actual is the one value held in memory, and it is
 * set from outside.
 */
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <system_error>

#include "engine/prefs/Preferences.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"

std::string DatosPilotos::nombre_player_actual;

namespace {

constexpr int entero_verdadero = 1;  // booleans are stored as the integer 1

// Unlike the other prefixes this one has no final underscore: driver 3's flag is
// "PilotoContratado3". Adding one would lose the saved hiring choice.
constexpr std::string_view prefijo_piloto_contratado = "PilotoContratado";
constexpr std::string_view prefijo_experiencia = "ExperienciaDisponiblePiloto_";
constexpr std::string_view clave_nombre_player = "Nombre_Piloto_Player";
constexpr std::string_view prefijo_nombre_ia = "Nombre_Piloto_IA_";

constexpr std::string_view nombre_coche_player = "Player";
constexpr std::string_view prefijo_nombre_coche_ia = "PlayerIA_";

// Experience a race earns (before the difficulty is added to a podium).
constexpr int experiencia_victoria = 3;  // + difficulty
constexpr int experiencia_podio = 1;     // 2nd or 3rd place, + difficulty
constexpr int experiencia_resto = 1;     // any other place; difficulty does not count
// Positions count from 0, so the podium places below the win are 1 and 2.
constexpr int ultima_posicion_podio = 2;

engine::Preferences& Prefs() { return AlmacenDatos::Prefs(); }

std::string Clave(std::string_view prefijo, int indice) {
  std::string clave(prefijo);
  clave += std::to_string(indice);
  return clave;
}

// The skill comes first, then the driver: skill 2 of driver 5 is "Valor_Habilidad_2_Piloto_5".
// Swapped arguments still form a usable key, so such a mistake shows no error.
std::string ClaveHabilidad(int indice_habilidad, int indice_piloto) {
  std::string clave = Clave("Valor_Habilidad_", indice_habilidad);
  clave += "_Piloto_";
  clave += std::to_string(indice_piloto);
  return clave;
}

// Table lookups never read outside their table: an index outside it gives `por_defecto`.
template <class T, std::size_t N>
T ElementoOPorDefecto(const std::array<T, N>& tabla, int indice, T por_defecto) {
  if (indice < 0 || static_cast<std::size_t>(indice) >= N) return por_defecto;
  return tabla[static_cast<std::size_t>(indice)];
}

// Salary and hiring cost: a per-point price times the skill sum plus the driver's base. Worked in
// 64 bits and saturated, so skill values a damaged save put far out of range cannot overflow.
int PrecioSegunHabilidades(int indice_piloto, int precio_por_punto, int base) {
  // Skills of 10, 20, 30 and 40 sum to 100, so driver 0 earns 100 x 12 + 2500 = 3700 per race and
  // costs 100 x 200 + 12500 = 32500 to hire.
  std::int64_t suma = 0;
  for (int h = 0; h < DatosPilotos::numero_habilidades; ++h) {
    suma += DatosPilotos::GetValorHabilidadPilotos(h, indice_piloto);
  }
  // The 64-bit sum widens the product too; with an int sum the multiplication would be done in int
  // before the result was stored.
  const std::int64_t precio = suma * precio_por_punto + base;
  constexpr std::int64_t minimo = std::numeric_limits<int>::min();
  constexpr std::int64_t maximo = std::numeric_limits<int>::max();
  return static_cast<int>(precio < minimo ? minimo : (precio > maximo ? maximo : precio));
}

}  // namespace

void DatosPilotos::ReiniciarValoresEnMemoria() { nombre_player_actual.clear(); }

int DatosPilotos::GetPilotoContratado() {
  for (int d = 0; d < numero_pilotos_player; ++d) {
    // Any value other than 0 counts as set, and the lowest index wins if several flags are.
    if (Prefs().GetInt(Clave(prefijo_piloto_contratado, d), 0) != 0) return d;
  }
  return 0;
}

void DatosPilotos::SetPilotoContratado(int indice) {
  // If driver 2's flag stayed set when driver 5 is hired, the scan would still return 2. An index
  // outside 0-8 leaves no scanned flag set, so driver 0 then counts as hired.
  for (int d = 0; d < numero_pilotos_player; ++d) Prefs().SetInt(Clave(prefijo_piloto_contratado, d), 0);
  Prefs().SetInt(Clave(prefijo_piloto_contratado, indice), entero_verdadero);
}

int DatosPilotos::GetValorHabilidadPilotos(int indice_habilidad, int indice_piloto) {
  // With the default of 0, a driver whose skills were never raised costs exactly the base amounts.
  return AlmacenDatos::LeerAcotado(ClaveHabilidad(indice_habilidad, indice_piloto), 0, 0, nivel_maximo_habilidad);
}
void DatosPilotos::SetValorHabilidadPilotos(int indice_habilidad, int indice_piloto, int valor_habilidad) {
  // The value is stored as given; the limits 0 and 100 are passed only when it is read.
  Prefs().SetInt(ClaveHabilidad(indice_habilidad, indice_piloto), valor_habilidad);
}

bool DatosPilotos::ComprobarTodasHabilidadesMaximoNivelPiloto(int indice_piloto) {
  for (int h = 0; h < numero_habilidades; ++h) {
    if (GetValorHabilidadPilotos(h, indice_piloto) < nivel_maximo_habilidad) return false;
  }
  return true;
}

int DatosPilotos::GetExperienciaDisponiblePiloto(int indice_piloto) {
  return AlmacenDatos::LeerAcotado(Clave(prefijo_experiencia, indice_piloto), 0, 0, AlmacenDatos::contador_maximo);
}
void DatosPilotos::SetExperienciaDisponiblePiloto(int indice_piloto, int exp) {
  Prefs().SetInt(Clave(prefijo_experiencia, indice_piloto), exp);
}

int DatosPilotos::GetSueldoPiloto(int indice_piloto) {
  return PrecioSegunHabilidades(indice_piloto, sueldo_por_punto_habilidad,
                                ElementoOPorDefecto(array_sueldo_base_pilotos, indice_piloto, 0));
}

int DatosPilotos::GetCosteContratacionPiloto(int indice_piloto) {
  return PrecioSegunHabilidades(indice_piloto, coste_contratacion_por_punto_habilidad,
                                ElementoOPorDefecto(array_coste_base_contratacion_pilotos, indice_piloto, 0));
}

float DatosPilotos::GetValorPersonalidadPiloto(int indice_rasgo, int indice_piloto) {
  // Holds pointers, so the five tables are not copied. The place in this list is the trait index,
  // so the order must follow the trait numbering.
  static constexpr std::array<const std::array<float, numero_pilotos_player>*, numero_rasgos_personalidad> rasgos = {
      &array_valores_personalidad_0_pilotos, &array_valores_personalidad_1_pilotos,
      &array_valores_personalidad_2_pilotos, &array_valores_personalidad_3_pilotos,
      &array_valores_personalidad_4_pilotos};
  // The list is indexed directly, so the trait is checked here; the driver index is checked in
  // ElementoOPorDefecto.
  if (indice_rasgo < 0 || indice_rasgo >= numero_rasgos_personalidad) return 0.0f;
  return ElementoOPorDefecto(*rasgos[static_cast<std::size_t>(indice_rasgo)], indice_piloto, 0.0f);
}

std::string DatosPilotos::GetNombreDefectoPilotoPlayer(int indice_piloto) {
  return ElementoOPorDefecto(array_nombres_pilotos_player, indice_piloto, std::string());
}

std::string DatosPilotos::GetNombreDefectoPilotoIA(int indice) {
  return ElementoOPorDefecto(array_nombres_pilotos_ia, indice, std::string());
}

std::string DatosPilotos::GetNombrePilotoPlayer() {
  // The default is worked out at each call, so until a name is saved the result follows whichever
  // driver is hired.
  return Prefs().GetString(clave_nombre_player, GetNombreDefectoPilotoPlayer(GetPilotoContratado()));
}
void DatosPilotos::SetNombrePilotoPlayer(std::string_view n) { Prefs().SetString(clave_nombre_player, n); }

std::string DatosPilotos::GetNombresPilotosIA(int indice) {
  return Prefs().GetString(Clave(prefijo_nombre_ia, indice), GetNombreDefectoPilotoIA(indice));
}
void DatosPilotos::SetNombresPilotosIA(std::string_view n, int indice) {
  Prefs().SetString(Clave(prefijo_nombre_ia, indice), n);
}

std::string DatosPilotos::GetNombrePilotoPorNombreCoche(std::string_view tag) {
  if (tag == nombre_coche_player) return GetNombreDefectoPilotoPlayer(GetPilotoContratado());
  if (!tag.starts_with(prefijo_nombre_coche_ia)) return {};
  // The rest must be exactly the decimal text of k: no sign, no leading zero, nothing after it.
  const std::string_view numero = tag.substr(prefijo_nombre_coche_ia.size());
  int k = -1;
  const auto [fin, error] = std::from_chars(numero.data(), numero.data() + numero.size(), k);
  // "PlayerIA_7" gives 7, while "PlayerIA_07" also parses as 7 but differs from "7" and gives "".
  // An empty rest or a number too large for int fails in from_chars. "PlayerIA_-1" and
  // "PlayerIA_19" get past this line and receive "" from the table lookup.
  if (error != std::errc() || fin != numero.data() + numero.size() || std::to_string(k) != numero) return {};
  return GetNombreDefectoPilotoIA(k);
}

int DatosPilotos::CalcularExperienciaCarrera(int posicion, int dificultad) {
  if (posicion == 0) return dificultad + experiencia_victoria;
  // At difficulty 2 a win earns 5, second or third place 3 and fourth place 1. A negative position
  // is treated like any lower place.
  if (posicion > 0 && posicion <= ultima_posicion_podio) return dificultad + experiencia_podio;
  return experiencia_resto;
}

int DatosPilotos::OtorgarExperienciaCarrera(int posicion, int dificultad) {
  // Read once, so the skill check and the write below concern the same driver.
  const int piloto = GetPilotoContratado();
  const int ganancia = CalcularExperienciaCarrera(posicion, dificultad);
  if (ComprobarTodasHabilidadesMaximoNivelPiloto(piloto)) {
    // This also discards experience left from earlier races, as no skill remains to spend it on.
    SetExperienciaDisponiblePiloto(piloto, 0);
  } else {
    // A driver with 7 unspent points who wins at difficulty 2 gains 5 and is stored with 12.
    SetExperienciaDisponiblePiloto(piloto, GetExperienciaDisponiblePiloto(piloto) + ganancia);
  }
  return ganancia;
}
