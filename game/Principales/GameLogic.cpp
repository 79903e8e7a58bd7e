/*
 * Referees the race by following the user's car. Awake clears the results shared through
 * DatosGenerales, and Start collects the nodes and the cars the rest relies on. Update starts the
 * clock when GestionadorSalida permits it, closes laps by the user's count of passed nodes and, in
 * race mode, ends the race after the last one. CalcularPosiciones orders the field, and the
 * positions it last set are the ones FinalizarCarrera scores. Once final_carrera is set, Update
 * does nothing more and the result stands.
 */
#include "game/Principales/GameLogic.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/prefs/Preferences.hpp"
#include "game/ControlVehiculos/AjustesCoche.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/Principales/Cronometro.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Publicidad/RecompensasVideo.hpp"
#include "game/Utilidades/Utilidades.hpp"

namespace {
// These must match the values of TipoModo, since DatosGenerales::modo is compared with them as a
// plain int.
constexpr int modo_carrera = 0;        // TipoModo::carrera
constexpr int modo_entrenamiento = 1;  // TipoModo::entrenamiento
}  // namespace

void GameLogic::Awake() {
  engine().time().SetTargetFrameRate(fotogramas_por_segundo_objetivo);
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  DatosGenerales::reproducir_musica_menus = false;
  DatosGenerales::abandonar_carrera = false;
  DatosGenerales::posicion_player_ultima_carrera = 0;
  // The starting value is also a ceiling: a lap of 300 s or more does not become the best lap.
  DatosGenerales::mejor_tiempo_vuelta = mejor_tiempo_vuelta_inicial;
  DatosGenerales::LimpiarDatosEntrenamiento();
  script_cronometro = GetComponent<Cronometro>();
  script_gestionador_salida = GetComponent<GestionadorSalida>();
  script_instanciador_players = GetComponent<InstanciadorPlayers>();
}

void GameLogic::Start() {
  // The scene must hold an object of this name, because its children are read straight away.
  Waypoints = scene().Find(nombre_objeto_waypoints);
  array_waypoints.clear();
  numero_posicionadores_vuelta = 0;
  for (engine::Transform* hijo : Waypoints->transform().children()) {
    array_waypoints.push_back(&hijo->object());
    const Waypoint* w = hijo->object().GetComponent<Waypoint>();
    // Children that are not positioners stay in array_waypoints but do not count towards a lap.
    if (w && w->GetEsPosicionador()) ++numero_posicionadores_vuelta;
  }

  array_coches_carrera = script_instanciador_players->GetPlayers();
  array_scripts_coches_carrera = script_instanciador_players->GetScriptsCochesPlayers();
  // Race index 0 is the user's car throughout this class.
  script_coche_player_ = array_scripts_coches_carrera[0];
  script_neumaticos_player = script_instanciador_players->GetScriptsNeumaticosPlayers()[0];
  script_ajustes_coche = script_coche_player_->script_ajustes_coche;

  MantenerPantallaEncendida();

  array_distancias_recorridas_players.fill(0.0f);
  array_coches_posicionados.fill(false);
  array_diferencias_tiempos_coches.fill(0.0f);

  // Race mode alone touches the whole field here; a training run goes on with the user's car.
  if (DatosGenerales::modo == modo_carrera) {
    // Until the first computation the field shows in race-index order, the user's car leading.
    for (int i = 0; i < numero_coches; ++i) array_scripts_coches_carrera[i]->SetPosicion(i);
    DatosGenerales::EstablecerVueltasCarrera(DatosGenerales::GetCarreraActual(coche_seleccionado), coche_seleccionado);
    // A watched video's promise of more power is this race's.
    potencia_extra_recompensa = RecompensasVideo::ConsumirPotenciaExtra(coche_seleccionado);
  }
  DatosCoches::coche_adelantando = false;
}

void GameLogic::Update() {
  if (final_carrera) return;
  const float ahora = static_cast<float>(engine().time().now());
  // Happens once. The reward is added to the current modifier for lap 1, and CompletarVuelta
  // includes it again for later laps because it replaces the modifier.
  if (script_gestionador_salida->salida_permitida && !crono_iniciado) {
    crono_iniciado = true;
    script_cronometro->start_time = ahora;
    if (potencia_extra_recompensa) {
      script_coche_player_->SetModificadorVelocidadVuelta(script_coche_player_->modificador_velocidad_vuelta +
                                                          PotenciaExtra());
    }
  }
  // Refreshed before the lap test so that CompletarVuelta reads the time up to this frame.
  if (crono_iniciado) script_cronometro->tiempo_crono = ahora - script_cronometro->start_time;

  // With 30 nodes a lap, lap 1 closes at a count of 31 and lap 2 at 61. In a race of 3 laps,
  // closing the third makes lap 4, which meets the end test below in the same frame.
  if (script_coche_player_->distancia_recorrida >= lap * numero_posicionadores_vuelta + 1) CompletarVuelta();

  // A training run has no lap limit: it ends only by retiring.
  if (DatosGenerales::modo == modo_carrera && lap == DatosGenerales::numero_vueltas_circuito + 1) FinalizarCarrera();
}

// The order matters: the time is read and stored while lap still names the lap just finished, and
// the clock and lap number move on last.
void GameLogic::CompletarVuelta() {
  const float t = script_cronometro->tiempo_crono;
  if (t < DatosGenerales::mejor_tiempo_vuelta) {
    DatosGenerales::mejor_tiempo_vuelta = t;
    ActualizarHUDMejorTiempoVuelta(t);
  }
  if (DatosGenerales::modo == modo_entrenamiento) {
    // Stored before the side list is refreshed, so the new lap is already in the data by then.
    GuardarVueltaEntrenamiento(t);
    EstablecerTiemposEntrenamientoHudLateral();
  }
  // Each lap of the user's car gets its own small pace difference.
  script_coche_player_->SetModificadorVelocidadVuelta(
      engine().random().Range(-modificador_velocidad_vuelta_maximo, modificador_velocidad_vuelta_maximo) +
      PotenciaExtra());
  script_cronometro->start_time = static_cast<float>(engine().time().now());
  ++lap;
}

// Gives 0 without the reward, so callers can add it unconditionally. At 5 %, a base speed of 80
// would add 4.
float GameLogic::PotenciaExtra() const {
  // The field's base speed is known once the user's car has started, before the first lap ends.
  return potencia_extra_recompensa ? RecompensasVideo::potencia_extra * DatosCoches::velocidad_base_coches : 0.0f;
}

// Laps are stored from index 0, so lap 1 goes to 0; this must run before lap is raised. Tyres and
// setup are those on the car as the lap ends.
void GameLogic::GuardarVueltaEntrenamiento(float tiempo) {
  DatosGenerales::GuardarDatosVueltaEntrenamiento(
      lap - 1, tiempo, static_cast<int>(script_neumaticos_player->GetNeumaticosMontados()),
      script_ajustes_coche->GetAjustesMotor(), script_ajustes_coche->GetAjustesTransmision(),
      script_ajustes_coche->GetAjustesSuspension(), script_ajustes_coche->GetAjustesAerodinamica());
}

// Sorts the counts upwards, then gives each sorted count to the first unplaced car that has it,
// from last place to first. In a field of three with counts 10, 12 and 10, the sorted list is 10,
// 10, 12: car 0 gets position 2, car 2 gets 1 and car 1 gets 0. All twenty controllers must exist.
void GameLogic::CalcularPosiciones() {
  array_coches_posicionados.fill(false);
  for (int i = 0; i < numero_coches; ++i) {
    array_distancias_recorridas_players[i] = static_cast<float>(array_scripts_coches_carrera[i]->distancia_recorrida);
  }
  std::sort(array_distancias_recorridas_players.begin(), array_distancias_recorridas_players.end());
  // Smallest count first: it takes the last place. Among equal counts the lowest race index is
  // met first and placed behind the others.
  for (int k = 0; k < numero_coches; ++k) {
    for (int j = 0; j < numero_coches; ++j) {
      ControlCoche* coche = array_scripts_coches_carrera[j];
      // Exact float equality works because both sides are the same conversion of the same
      // unchanged count. The flag stops a car from being placed twice when counts are equal.
      if (!array_coches_posicionados[j] &&
          static_cast<float>(coche->distancia_recorrida) == array_distancias_recorridas_players[k]) {
        array_coches_posicionados[j] = true;
        coche->SetPosicion(posicion_ultima - k);
        break;
      }
    }
  }
  // Needs the sorted array, so it follows the sort; the counter rises once the order and gaps are
  // both complete.
  CalcularDiferenciaTiemposCoches();
  ++numero_calculos_posiciones;
}

// The counts are ascending, so the leader's is at posicion_ultima and that of position p lies p
// places before it. At position 2 with a deficit of 3 nodes, x is 0.81 and the gap is drawn
// between 0.83 and 0.84. Neighbouring ranges meet at most at their ends, so gaps do not shrink
// down the order.
void GameLogic::CalcularDiferenciaTiemposCoches() {
  const auto& s = array_distancias_recorridas_players;
  array_diferencias_tiempos_coches[0] = 0.0f;
  for (int p = 1; p < numero_coches; ++p) {
    const float x = (s[posicion_ultima] - s[posicion_ultima - p]) * segundos_por_posicionador;
    const float desde = x + paso_diferencia_por_posicion * static_cast<float>(p);
    const float hasta = x + paso_diferencia_por_posicion * static_cast<float>(p + 1);
    array_diferencias_tiempos_coches[p] = engine().random().Range(desde, hasta);
  }
}

void GameLogic::AbandonarCarrera() {
  // Once the race has ended its result stands: a late retirement changes nothing.
  if (final_carrera) return;
  engine().time().SetTimeScale(1.0f);
  // Must be set before FinalizarCarrera, which reads it to choose the result and the points.
  DatosGenerales::abandonar_carrera = true;
  FinalizarCarrera();
}

void GameLogic::FinalizarCarrera() {
  // Both Update and AbandonarCarrera lead here; a second pass would add the points to the global
  // total again and start another scene change.
  if (final_carrera) return;
  final_carrera = true;
  script_coche_player_->ActualizarDistanciaRecorridaLogro();
  if (DatosGenerales::modo == modo_entrenamiento) {
    ActivarHUDFinalEntrenamiento();
    engine().time().SetTimeScale(1.0f);
  } else {
    if (DatosGenerales::abandonar_carrera) {
      // The panel is told last place directly, because the user's car is moved there in the next
      // step.
      ActivarHUDFinalCarrera(posicion_ultima);
      ReordenarPosicionesPorAbandonoPlayer();
    } else {
      ActivarHUDFinalCarrera(script_coche_player_->GetPosicion());
    }
    // Read after the reordering, so a retirement is recorded as last place.
    DatosGenerales::posicion_player_ultima_carrera = script_coche_player_->GetPosicion();
    ComprobarRecordVelocidad();
    engine().time().SetTimeScale(1.0f);
    EstablecerPuntuaciones();
  }
  StartRoutine(Utilidades::CargarEscena(escena_intermedia, retardo_escena_intermedia));
}

// Moves the user's car to the end and closes the hole it leaves. Retiring from position 4 moves
// cars at 5 to 19 up to 4 to 18, so each position is still held once. The old position must be
// read before it is overwritten.
void GameLogic::ReordenarPosicionesPorAbandonoPlayer() {
  const int p = script_coche_player_->GetPosicion();
  script_coche_player_->SetPosicion(posicion_ultima);
  for (int i = 1; i < numero_coches; ++i) {
    ControlCoche* coche = array_scripts_coches_carrera[i];
    if (coche->GetPosicion() > p) coche->SetPosicion(coche->GetPosicion() - 1);
  }
}

// Points are looked up by zero-based finishing position and stored per car, so positions must be
// final by now.
void GameLogic::EstablecerPuntuaciones() {
  const int c = DatosGenerales::GetCarreraActual(coche_seleccionado);
  for (int i = 0; i < numero_coches; ++i) {
    const int puntos = DatosGenerales::array_puntuaciones_conseguidas[array_scripts_coches_carrera[i]->GetPosicion()];
    DatosGenerales::SetPuntuacionesPlayers(i, c, coche_seleccionado, puntos);
  }
  // A retired user scores nothing.
  if (DatosGenerales::abandonar_carrera) DatosGenerales::SetPuntuacionesPlayers(0, c, coche_seleccionado, 0);
  // Adds the stored score, read back after a retirement has set it to 0.
  SetPuntosTotalesGlobales(GetPuntosTotalesGlobales() +
                           DatosGenerales::GetPuntuacionesPlayers(0, c, coche_seleccionado));
}

void GameLogic::ComprobarRecordVelocidad() {
  DatosEstadisticos::ActualizarVelocidadMaximaConseguida(coche_seleccionado);
}

int GameLogic::GetPuntosTotalesGlobales() {
  // A damaged save's total is brought into range, so the next race's points add without overflow.
  return AlmacenDatos::LeerAcotado(clave_puntos_totales_globales, 0, 0, AlmacenDatos::contador_maximo);
}

// Stores the total as given; the range is applied when GetPuntosTotalesGlobales reads it.
void GameLogic::SetPuntosTotalesGlobales(int puntos) {
  AlmacenDatos::Prefs().SetInt(clave_puntos_totales_globales, puntos);
}

// ---- Seams ----

void GameLogic::ActualizarHUDMejorTiempoVuelta(float tiempo) {
  // The HUD is optional for this and the three calls below: without it the race runs the same and
  // shows nothing.
  if (script_guicarrera) script_guicarrera->ActualizarHUDMejorTiempoVuelta(tiempo);
}
void GameLogic::EstablecerTiemposEntrenamientoHudLateral() {
  if (script_guicarrera) script_guicarrera->EstablecerTiemposEntrenamientoHudLateral();
}
void GameLogic::ActivarHUDFinalCarrera(int posicion) {
  if (script_guicarrera) script_guicarrera->ActivarHUDFinalCarrera(posicion);
}
void GameLogic::ActivarHUDFinalEntrenamiento() {
  if (script_guicarrera) script_guicarrera->ActivarHUDFinalEntrenamiento();
}
void GameLogic::MantenerPantallaEncendida() { engine().screen().SetSleepTimeout(engine::SleepTimeout::NeverSleep); }

void GameLogic::OnDestroy() {
  // Out of the race the screen may sleep again after the system's idle time.
  engine().screen().SetSleepTimeout(engine::SleepTimeout::SystemSetting);
}
