/*
 * Holds the career's values in two ways: persisted ones go through key strings to the preferences
 * store at every call, and in-memory ones are plain statics shared by all scenes. Reads pass a
 * default and, where a value must stay in a range, its limits; setters write what they are given,
 * so the checking happens on the way out. Keys for one class, step or player are built from a
 * prefix and an index. Table lookups test their index first, and the scene to load follows from
 * the season position or the training circuit.
 */
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/prefs/Preferences.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"

// The definitions carry no start values; valores_iniciales_aplicados sets them further down.
// Statics of one source file are initialised in the order they are defined, so that initialiser
// has to stay below these lines, or a member with a run-time constructor could be set up again
// after it.
int DatosGenerales::modo;
int DatosGenerales::conduccion_seleccionada;
int DatosGenerales::numero_vueltas_circuito;
int DatosGenerales::posicion_player_ultima_carrera;
float DatosGenerales::mejor_tiempo_vuelta;
bool DatosGenerales::abandonar_carrera;
bool DatosGenerales::campeonato_ganado;
int DatosGenerales::clima;
bool DatosGenerales::lloviendo;
float DatosGenerales::tiempo_inicio_lluvia;
float DatosGenerales::duracion_lluvia;
float DatosGenerales::duracion_no_lluvia;
float DatosGenerales::temperatura_pista;
float DatosGenerales::porcentaje_pista_mojada;
float DatosGenerales::record_pitstop;
bool DatosGenerales::venimos_de_configuracion_coche;
bool DatosGenerales::reproducir_musica_menus;
engine::Quat DatosGenerales::rotacion_camara_menus;
int DatosGenerales::gastos_actuales_equipo;
int DatosGenerales::indice_circuito_entrenamiento;
std::array<float, DatosGenerales::numero_vueltas_entrenamiento> DatosGenerales::array_tiempos_entrenamiento;
std::array<std::array<int, DatosGenerales::numero_columnas_entrenamiento>, DatosGenerales::numero_vueltas_entrenamiento>
    DatosGenerales::matriz_datos_entrenamiento;

namespace {

// ---- Keys and their defaults ----
constexpr std::string_view clave_dinero = "Money";
// Passed as the default on reading and not written beforehand, so a new career has 50000 without
// any stored key.
constexpr int dinero_inicial = 50000;
// Money far beyond any career, in debt or in credit, leaving room for every sum the screens make.
constexpr int dinero_limite = 1000000000;
constexpr std::string_view clave_dificultad = "Dificultad";
constexpr int dificultad_maxima = 2;  // professional
constexpr std::string_view clave_idioma = "Idioma";
// Both the bounded read and the validity test of the language use this count, so a language added
// here is accepted by both.
constexpr int numero_idiomas = 2;  // Spanish, English
constexpr std::string_view clave_idioma_establecido = "IdiomaEstablecido";
constexpr std::string_view clave_consejos_mostrados = "ConsejosMostrados";
// The index is appended straight to each prefix. Changing a prefix or key makes values already
// saved under the old text unreachable, and they read as their defaults.
constexpr std::string_view prefijo_indicador_campeonato = "IndicadorCampeonatoMostrado_";
constexpr std::string_view prefijo_sede_ingenieria = "MejorasSedeIngenieriaDesbloqueada";
constexpr std::string_view prefijo_sede_aerodinamica = "MejorasSedeAerodinamicaDesbloqueada";
constexpr std::string_view prefijo_sede_formacion_ingenieros = "MejorasSedeFormacionIngenierosDesbloqueada";
constexpr std::string_view prefijo_sede_formacion_mecanicos = "MejorasSedeFormacionMecanicosDesbloqueada";
constexpr std::string_view clave_tiempo_parada_boxes = "TiempoParadaBoxes";
// Serves as the default and also as the upper limit of the read, since training only shortens the
// stop.
constexpr float tiempo_parada_boxes_inicial = 4.0f;  // seconds
// Both training facilities complete: 4.0 - 0.05 x 32 steps.
constexpr float tiempo_parada_boxes_minimo = 2.4f;  // seconds
constexpr std::string_view clave_nivel_desarrollo = "NivelDesarrolloEquipo";
constexpr int nivel_desarrollo_maximo = 4 * DatosGenerales::numero_mejoras_sede;  // every facility step
constexpr std::string_view prefijo_carrera_actual = "NumeroCarreraActual_Coche";
// The car store's key of the class being played (default 0, STANDARD). Read here directly so the
// general store does not depend on the car store for one value.
constexpr std::string_view clave_coche_seleccionado = "CocheSeleccionado";

constexpr int entero_verdadero = 1;  // booleans are stored as the integer 1

engine::Preferences& Prefs() { return AlmacenDatos::Prefs(); }

// Step 10 of the engineering facility gives "MejorasSedeIngenieriaDesbloqueada10". The index is
// not tested, so an index outside the table simply names another key.
std::string Clave(std::string_view prefijo, int indice) {
  std::string clave(prefijo);
  clave += std::to_string(indice);
  return clave;
}

// Player 0, circuit 3, class 1 gives "PUNTUACION_PLAYER_0_CIRCUITO_3_COCHE_1". The words between
// the numbers keep player 1 at circuit 11 apart from player 11 at circuit 1.
std::string ClavePuntuacion(int indice_player, int indice_circuito, int indice_coche) {
  std::string clave = Clave("PUNTUACION_PLAYER_", indice_player);
  clave += "_CIRCUITO_";
  clave += std::to_string(indice_circuito);
  clave += "_COCHE_";
  clave += std::to_string(indice_coche);
  return clave;
}

// A missing key reads as false, and any stored integer other than 0 counts as true.
bool LeerBooleano(std::string_view clave) { return Prefs().GetInt(clave, 0) != 0; }
void GuardarVerdadero(std::string_view clave) { Prefs().SetInt(clave, entero_verdadero); }

// Table lookups never read outside their table: an index outside it gives `por_defecto`.
template <class T, std::size_t N>
T ElementoOPorDefecto(const std::array<T, N>& tabla, int indice, T por_defecto) {
  if (indice < 0 || static_cast<std::size_t>(indice) >= N) return por_defecto;
  return tabla[static_cast<std::size_t>(indice)];
}

// The laps table of a class; null for a value that names no class.
const std::array<int, DatosGenerales::numero_circuitos>* TablaVueltasClase(int indice_coche) {
  // The position in this array is the class index, so the order of the three pointers must follow
  // the class numbering.
  static constexpr std::array<const std::array<int, DatosGenerales::numero_circuitos>*,
                              DatosGenerales::numero_clases_coche>
      tablas = {&DatosGenerales::array_numero_vueltas_circuitos_modo_0,
                &DatosGenerales::array_numero_vueltas_circuitos_modo_1,
                &DatosGenerales::array_numero_vueltas_circuitos_modo_2};
  if (indice_coche < 0 || indice_coche >= DatosGenerales::numero_clases_coche) return nullptr;
  return tablas[static_cast<std::size_t>(indice_coche)];
}

// The season position 16, after the last race, is even and so gives "EscenaJuego_0".
std::string EscenaCarreraSegunCircuito(int indice_circuito) {
  return indice_circuito % 2 == 0 ? "EscenaJuego_0" : "EscenaJuego_1";
}

// The in-memory values take their start values once, when the program starts; a new run of the
// game in the same process (a fresh engine) restores them through ReiniciarValoresEnMemoria.
[[maybe_unused]] const bool valores_iniciales_aplicados = (DatosGenerales::ReiniciarValoresEnMemoria(), true);

}  // namespace

// Touches no stored key, so the career survives a call. A new in-memory member needs a line here
// too, or it keeps the value of the previous run.
void DatosGenerales::ReiniciarValoresEnMemoria() {
  modo = 0;                     // carrera
  conduccion_seleccionada = 2;  // apretar
  numero_vueltas_circuito = 2;
  posicion_player_ultima_carrera = 0;
  mejor_tiempo_vuelta = 0.0f;
  abandonar_carrera = false;
  campeonato_ganado = false;
  clima = 0;  // soleado
  lloviendo = false;
  tiempo_inicio_lluvia = 0.0f;
  duracion_lluvia = 0.0f;
  duracion_no_lluvia = 0.0f;
  temperatura_pista = 0.0f;
  porcentaje_pista_mojada = 0.0f;
  record_pitstop = 10.0f;
  venimos_de_configuracion_coche = false;
  reproducir_musica_menus = true;
  rotacion_camara_menus = engine::QuatIdentity();
  gastos_actuales_equipo = 0;
  indice_circuito_entrenamiento = 0;
  LimpiarDatosEntrenamiento();
}

// ---- Persisted values ----

int DatosGenerales::GetDinero() { return AlmacenDatos::LeerAcotado(clave_dinero, dinero_inicial, -dinero_limite, dinero_limite); }
// Stores the amount without limiting it; GetDinero applies the limits when it is read back.
void DatosGenerales::SetDinero(int dinero) { Prefs().SetInt(clave_dinero, dinero); }
void DatosGenerales::SumarDinero(int cantidad) {
  // The sum is made in 64 bits because the limits alone do not protect an int: 1000000000 plus an
  // amount of 2147483647 is 3147483647, which would overflow before the clamp could bring it back
  // to 1000000000.
  const long long suma = static_cast<long long>(GetDinero()) + cantidad;
  SetDinero(static_cast<int>(std::clamp<long long>(suma, -dinero_limite, dinero_limite)));
}

int DatosGenerales::GetDificultad() { return AlmacenDatos::LeerIndice(clave_dificultad, 0, 0, dificultad_maxima); }
void DatosGenerales::SetDificultad(int indice) { Prefs().SetInt(clave_dificultad, indice); }

int DatosGenerales::GetIdiomaSeleccionadoGuardado() { return AlmacenDatos::LeerIndice(clave_idioma, 0, 0, numero_idiomas - 1); }
void DatosGenerales::SetIdiomaSeleccionadoGuardado(int i) { Prefs().SetInt(clave_idioma, i); }
bool DatosGenerales::GetIdiomaGuardadoValido() {
  // Reads the raw integer on purpose: GetIdiomaSeleccionadoGuardado has already replaced a damaged
  // value with 0, so testing its result would hide the damage.
  const int valor = Prefs().GetInt(clave_idioma, 0);
  return valor >= 0 && valor < numero_idiomas;
}

bool DatosGenerales::GetIdiomaEstablecido() { return LeerBooleano(clave_idioma_establecido); }
void DatosGenerales::SetIdiomaEstablecido() { GuardarVerdadero(clave_idioma_establecido); }

int DatosGenerales::GetConsejosMostrados() {
  return AlmacenDatos::LeerAcotado(clave_consejos_mostrados, 0, 0, AlmacenDatos::contador_maximo);
}
void DatosGenerales::SetConsejosMostrados(int i) { Prefs().SetInt(clave_consejos_mostrados, i); }

// Returned as stored, with no limits applied; 0 means nothing was saved for this indicator.
int DatosGenerales::GetIndicadorCampeonatoMostrado(int indice_indicador) {
  return Prefs().GetInt(Clave(prefijo_indicador_campeonato, indice_indicador), 0);
}
void DatosGenerales::SetIndicadorCampeonatoMostrado(int indice_indicador, int i) {
  Prefs().SetInt(Clave(prefijo_indicador_campeonato, indice_indicador), i);
}

// The four facilities work alike and differ only in their prefix. A setter marks its own step and
// nothing else: money, team development level and pit-stop time are separate keys that the caller
// has to update.
bool DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas(int indice) {
  return LeerBooleano(Clave(prefijo_sede_ingenieria, indice));
}
void DatosGenerales::SetMejorasSedeIngenieriaDesbloqueadas(int indice) {
  GuardarVerdadero(Clave(prefijo_sede_ingenieria, indice));
}
bool DatosGenerales::GetMejorasSedeAerodinamicaDesbloqueadas(int indice) {
  return LeerBooleano(Clave(prefijo_sede_aerodinamica, indice));
}
void DatosGenerales::SetMejorasSedeAerodinamicaDesbloqueadas(int indice) {
  GuardarVerdadero(Clave(prefijo_sede_aerodinamica, indice));
}
bool DatosGenerales::GetMejorasSedeFormacionIngenierosDesbloqueadas(int indice) {
  return LeerBooleano(Clave(prefijo_sede_formacion_ingenieros, indice));
}
void DatosGenerales::SetMejorasSedeFormacionIngenierosDesbloqueadas(int indice) {
  GuardarVerdadero(Clave(prefijo_sede_formacion_ingenieros, indice));
}
bool DatosGenerales::GetMejorasSedeFormacionMecanicosDesbloqueadas(int indice) {
  return LeerBooleano(Clave(prefijo_sede_formacion_mecanicos, indice));
}
void DatosGenerales::SetMejorasSedeFormacionMecanicosDesbloqueadas(int indice) {
  GuardarVerdadero(Clave(prefijo_sede_formacion_mecanicos, indice));
}

float DatosGenerales::GetTiempoParadaBoxes() {
  return AlmacenDatos::LeerAcotado(clave_tiempo_parada_boxes, tiempo_parada_boxes_inicial, tiempo_parada_boxes_minimo,
                     tiempo_parada_boxes_inicial);
}
void DatosGenerales::SetTiempoParadaBoxes(float t) { Prefs().SetFloat(clave_tiempo_parada_boxes, t); }

// Kept as its own number, not counted from the facility flags, so buying a step has to update
// both.
int DatosGenerales::GetNivelDesarrolloEquipo() {
  return AlmacenDatos::LeerAcotado(clave_nivel_desarrollo, 0, 0, nivel_desarrollo_maximo);
}
void DatosGenerales::SetNivelDesarrolloEquipo(int n) { Prefs().SetInt(clave_nivel_desarrollo, n); }

int DatosGenerales::GetCarreraActual(int indice_coche) {
  // 0-15 in a season and 16 after its last race; anything else is a damaged save.
  return AlmacenDatos::LeerIndice(Clave(prefijo_carrera_actual, indice_coche), 0, 0, numero_circuitos);
}
void DatosGenerales::SetCarreraActual(int c, int indice_coche) {
  Prefs().SetInt(Clave(prefijo_carrera_actual, indice_coche), c);
}

// The limit is entry 0 of the points table, 20, so raising the winner's points there raises what
// can be read back here.
int DatosGenerales::GetPuntuacionesPlayers(int indice_player, int indice_circuito, int indice_coche) {
  // A race scores at most the winner's points.
  return AlmacenDatos::LeerAcotado(ClavePuntuacion(indice_player, indice_circuito, indice_coche), 0, 0,
                     array_puntuaciones_conseguidas[0]);
}
void DatosGenerales::SetPuntuacionesPlayers(int indice_player, int indice_circuito, int indice_coche, int puntuacion) {
  Prefs().SetInt(ClavePuntuacion(indice_player, indice_circuito, indice_coche), puntuacion);
}

// Writes 20 x 16 = 320 points keys besides the season position. campeonato_ganado is a single flag
// shared by the three classes, so restarting one class clears it whichever class had set it.
void DatosGenerales::ReiniciarCampeonato(int indice_coche) {
  SetCarreraActual(0, indice_coche);
  for (int player = 0; player < numero_players; ++player) {
    for (int circuito = 0; circuito < numero_circuitos; ++circuito) {
      SetPuntuacionesPlayers(player, circuito, indice_coche, 0);
    }
  }
  campeonato_ganado = false;
}

// ---- Championship tables ----

void DatosGenerales::EstablecerVueltasCarrera(int carrera_actual, int coche_seleccionado) {
  const auto* vueltas = TablaVueltasClase(coche_seleccionado);
  // Position 16, which GetCarreraActual can return after the last race, has no laps entry; the
  // previous lap count then stays in place.
  if (vueltas == nullptr || carrera_actual < 0 || carrera_actual >= numero_circuitos) return;
  numero_vueltas_circuito = (*vueltas)[static_cast<std::size_t>(carrera_actual)];
}

// Class 2 at circuit 3 gives 10 laps. Unlike EstablecerVueltasCarrera, this leaves the current
// race's lap count untouched.
int DatosGenerales::GetNumeroVueltasCircuito(int indice_circuito, int indice_coche) {
  const auto* vueltas = TablaVueltasClase(indice_coche);
  return vueltas == nullptr ? 0 : ElementoOPorDefecto(*vueltas, indice_circuito, 0);
}

std::string DatosGenerales::GetNombreCircuitoActual(int indice) {
  // The default must be a std::string, not a bare literal: the template deduces one type from both
  // the table and the default.
  return ElementoOPorDefecto(array_nombres_circuitos, indice, std::string());
}

// Position 0 gives 20 points, position 19 gives 1, and position 20 gives 0.
int DatosGenerales::GetPuntuacionPosicion(int posicion) {
  return ElementoOPorDefecto(array_puntuaciones_conseguidas, posicion, 0);
}

// The class comes from the stored selection, with a damaged one read as class 0; its season
// position then picks the scene. Position 5 gives "EscenaJuego_1".
std::string DatosGenerales::CarreraACargar() {
  return EscenaCarreraSegunCircuito(
      GetCarreraActual(AlmacenDatos::LeerIndice(clave_coche_seleccionado, 0, 0, numero_clases_coche - 1)));
}

std::string DatosGenerales::CarreraEntrenamientoACargar() {
  return EscenaCarreraSegunCircuito(indice_circuito_entrenamiento);
}

// ---- Training run ----

void DatosGenerales::SetCircuitoEntrenamiento(int indice) { indice_circuito_entrenamiento = indice; }
int DatosGenerales::GetCircuitoEntrenamiento() { return indice_circuito_entrenamiento; }

void DatosGenerales::GuardarDatosVueltaEntrenamiento(int lap, float tiempo, int neumaticos, int motor, int transmision,
                                                     int suspension, int aerodinamica) {
  // Tests the lap before either table is touched, so an ignored lap leaves both unchanged.
  if (lap < 0 || lap >= numero_vueltas_entrenamiento) return;
  const auto fila = static_cast<std::size_t>(lap);
  // The order of the values is the column order of the table. Row and time share the lap as index
  // and are written together; recording the same lap again replaces both.
  matriz_datos_entrenamiento[fila] = {lap, neumaticos, motor, transmision, suspension, aerodinamica};
  array_tiempos_entrenamiento[fila] = tiempo;
}

// The empty marks are not 0 because 0 is a valid lap number in the first column.
void DatosGenerales::LimpiarDatosEntrenamiento() {
  for (auto& fila : matriz_datos_entrenamiento) fila.fill(celda_entrenamiento_vacia);
  array_tiempos_entrenamiento.fill(tiempo_vuelta_vacia);
}
