/*
 * Keeps career statistics per car class in the preferences store: race and win counts, miles, the
 * top-speed milestone and achievement flags. Reads limit the numeric values to a valid range,
 * while writes store what they are given. Two methods tie the parts together by consulting the
 * achievement flags: one turns the in-memory record speed into a milestone, the other decides
 * whether a championship win still raises the count. Neither sets a flag, so unlocking is a
 * separate call to SetLogrosDesbloqueados.
 */
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"

#include <array>
#include <string>
#include <string_view>

#include "engine/prefs/Preferences.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"

float DatosEstadisticos::velocidad_record_player;

namespace {

constexpr int entero_verdadero = 1;  // booleans are stored as the integer 1

constexpr std::string_view prefijo_carreras_totales = "CarrerasTotalesJuego_Coche";
constexpr std::string_view prefijo_carreras_ganadas_totales = "CarrerasGanadasTotales_Coche";
constexpr std::string_view prefijo_carreras_ganadas_campeonato = "CarrerasGanadasCampeonato_Coche";
constexpr std::string_view prefijo_campeonatos_ganados = "CampeonatosGanados_Coche";
constexpr std::string_view prefijo_millas = "MillasRealizadas_Coche";
constexpr std::string_view prefijo_velocidad_maxima = "VelocidadMaximaConseguida_Coche";
// Miles a career can have driven, far beyond any: whole miles still fit an int.
constexpr float millas_maximas = 1.0e9f;

// A speed band: a record strictly above `umbral` mph earns the milestone `valor_guardado` (which
// unlocks achievement `indice_logro`), unless that achievement is unlocked already. Highest first.
struct BandaVelocidad {
  float umbral;  // mph
  int indice_logro;
  int valor_guardado;
};
// The order matters, because the search stops at the first band that fits; with the lowest first,
// 240 mph would earn 191 instead of 231. Each stored value is its threshold plus one, and the
// first element's value also serves as the upper limit when the milestone is read.
constexpr std::array<BandaVelocidad, 5> bandas_velocidad = {{
    {250.0f, 23, 251},
    {230.0f, 22, 231},
    {220.0f, 21, 221},
    {200.0f, 20, 201},
    {190.0f, 19, 191},
}};

// A wins-in-one-championship achievement and the count below which a win still moves it on.
struct LogroVictoriasCampeonato {
  int indice_logro;
  int victorias_maximas_para_sumar;  // the count is raised while it is at most this
};
// Must stay in rising order. Each limit is one below its target, so the last win counted for the
// first entry takes 3 to 4.
constexpr std::array<LogroVictoriasCampeonato, 3> logros_victorias_campeonato = {{
    {11, 3},   // 4 wins in one championship
    {12, 7},   // 8 wins
    {13, 15},  // 16 wins
}};

engine::Preferences& Prefs() { return AlmacenDatos::Prefs(); }

std::string Clave(std::string_view prefijo, int indice_coche) {
  std::string clave(prefijo);
  clave += std::to_string(indice_coche);
  return clave;
}

// Achievement 11 of class 2 gives "Logro_11Desbloqueado_Coche2". The flag is therefore held per
// class, and unlocking it for one class leaves the others locked.
std::string ClaveLogro(int indice, int indice_coche) {
  std::string clave = Clave("Logro_", indice);
  clave += "Desbloqueado_Coche";
  clave += std::to_string(indice_coche);
  return clave;
}

// Counts (races, wins, championships) a damaged save put out of range are brought into it.
int LeerContador(std::string_view prefijo, int indice_coche) {
  return AlmacenDatos::LeerAcotado(Clave(prefijo, indice_coche), 0, 0, AlmacenDatos::contador_maximo);
}
// Takes the class before the value, while the public setters take the value first. Both are ints,
// so the compiler would not catch a swap.
void GuardarContador(std::string_view prefijo, int indice_coche, int valor) {
  Prefs().SetInt(Clave(prefijo, indice_coche), valor);
}

// Exists for its side effect: the comma expression runs the reset while statics are initialised,
// then yields true. The start value is thus set in one function, used both at load and for later
// resets.
[[maybe_unused]] const bool valores_iniciales_aplicados = (DatosEstadisticos::ReiniciarValoresEnMemoria(), true);

}  // namespace

void DatosEstadisticos::ReiniciarValoresEnMemoria() { velocidad_record_player = 0.0f; }

bool DatosEstadisticos::GetLogrosDesbloqueados(int indice, int indice_coche) {
  return Prefs().GetInt(ClaveLogro(indice, indice_coche), 0) != 0;
}
// Can only set the flag; nothing here locks an achievement again.
void DatosEstadisticos::SetLogrosDesbloqueados(int indice, int indice_coche) {
  Prefs().SetInt(ClaveLogro(indice, indice_coche), entero_verdadero);
}

int DatosEstadisticos::GetCarrerasTotalesJuego(int indice_coche) {
  return LeerContador(prefijo_carreras_totales, indice_coche);
}
void DatosEstadisticos::SetCarrerasTotalesJuego(int i, int indice_coche) {
  GuardarContador(prefijo_carreras_totales, indice_coche, i);
}

int DatosEstadisticos::GetCarrerasGanadasTotales(int indice_coche) {
  return LeerContador(prefijo_carreras_ganadas_totales, indice_coche);
}
void DatosEstadisticos::SetCarrerasGanadasTotales(int c, int indice_coche) {
  GuardarContador(prefijo_carreras_ganadas_totales, indice_coche, c);
}

int DatosEstadisticos::GetCarrerasGanadasCampeonato(int indice_coche) {
  return LeerContador(prefijo_carreras_ganadas_campeonato, indice_coche);
}
void DatosEstadisticos::SetCarrerasGanadasCampeonato(int c, int indice_coche) {
  GuardarContador(prefijo_carreras_ganadas_campeonato, indice_coche, c);
}

int DatosEstadisticos::GetCampeonatosGanados(int indice_coche) {
  return LeerContador(prefijo_campeonatos_ganados, indice_coche);
}
void DatosEstadisticos::SetCampeonatosGanados(int c, int indice_coche) {
  GuardarContador(prefijo_campeonatos_ganados, indice_coche, c);
}

// The float bounds keep the fraction of a mile, unlike the integer counters.
float DatosEstadisticos::GetMillasRealizadas(int indice_coche) {
  return AlmacenDatos::LeerAcotado(Clave(prefijo_millas, indice_coche), 0.0f, 0.0f, millas_maximas);
}
void DatosEstadisticos::SetMillasRealizadas(float k, int indice_coche) {
  Prefs().SetFloat(Clave(prefijo_millas, indice_coche), k);
}

// The limit is 251, the highest milestone, rather than the general counter maximum.
int DatosEstadisticos::GetVelocidadMaximaconseguida(int indice_coche) {
  return AlmacenDatos::LeerAcotado(Clave(prefijo_velocidad_maxima, indice_coche), 0, 0,
                                   bandas_velocidad[0].valor_guardado);
}
void DatosEstadisticos::SetVelocidadMaximaconseguida(int v, int indice_coche) {
  GuardarContador(prefijo_velocidad_maxima, indice_coche, v);
}

// A record of 235 with achievement 22 locked stores and returns 231. If 22 is unlocked and 21 is
// not, the same record falls through to the next band and gives 221. Exactly 230 does not pass the
// 230 band. Repeated calls give the same answer until the achievement is unlocked.
int DatosEstadisticos::ActualizarVelocidadMaximaConseguida(int indice_coche) {
  for (const BandaVelocidad& banda : bandas_velocidad) {
    if (velocidad_record_player > banda.umbral && !GetLogrosDesbloqueados(banda.indice_logro, indice_coche)) {
      SetVelocidadMaximaconseguida(banda.valor_guardado, indice_coche);
      return banda.valor_guardado;
    }
  }
  // No band applies, so the stored milestone is left as it was and 0 tells the caller that nothing
  // was earned.
  return 0;
}

// The count rises while some locked achievement can still use the win. With 5 wins, 11 and 12
// unlocked and 13 locked, the third entry takes it to 6. At 16 wins no entry fits and the count
// stays.
void DatosEstadisticos::SumarCarreraGanadaCampeonato(int indice_coche) {
  const int victorias = GetCarrerasGanadasCampeonato(indice_coche);
  for (const LogroVictoriasCampeonato& logro : logros_victorias_campeonato) {
    if (!GetLogrosDesbloqueados(logro.indice_logro, indice_coche) && victorias <= logro.victorias_maximas_para_sumar) {
      SetCarrerasGanadasCampeonato(victorias + 1, indice_coche);
      // Leaving here makes one win add exactly one, even when several locked achievements could
      // use it.
      return;
    }
  }
}
