#pragma once
// The referee of a race scene, in championship races and in training. It counts and times the laps
// of the user's car, keeps the best lap, stores training laps, orders the twenty cars by the
// positioning nodes each has passed (with a gap to the leader for each position) and ends the
// race: it freezes the field's order, stores the championship points of all twenty cars and,
// 5 seconds later, leaves for the intermediate advertisement scene.
//
// Only the user's car drives the lap count and the end: computer cars never finish, and the race
// ends for everybody the moment the user's car completes its last lap.

#include <array>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {
class Object;
}

class AjustesCoche;
class ControlCoche;
class Cronometro;
class GestionadorSalida;
class GUICarrera;
class InstanciadorPlayers;
class Neumaticos;

class GameLogic : public engine::Component {
 public:
  static constexpr int numero_coches = 20;
  static constexpr int posicion_ultima = numero_coches - 1;
  static constexpr int fotogramas_por_segundo_objetivo = 60;
  static constexpr float mejor_tiempo_vuelta_inicial = 300.0f;        // seconds: no lap yet
  static constexpr float segundos_por_posicionador = 0.27f;           // gap shown per node of deficit
  static constexpr float paso_diferencia_por_posicion = 0.01f;        // seconds; spreads cars level on nodes
  static constexpr float modificador_velocidad_vuelta_maximo = 0.5f;  // units/s, either way
  static constexpr float retardo_escena_intermedia = 5.0f;            // seconds from the end to the next scene
  inline static const char* const escena_intermedia = "EscenaIntermediaIntersticial";
  inline static const char* const nombre_objeto_waypoints = "Waypoints";
  // The sum of the championship points the user has scored in all races of all classes.
  inline static const char* const clave_puntos_totales_globales = "PuntosTotalesGlobales";

  void Awake() override;
  void Start() override;
  void Update() override;
  // Lets the screen sleep again once the race scene is left.
  void OnDestroy() override;

  int GetLap() const { return lap; }
  // Gap in seconds of the car at a position to the leader.
  float GetDiferenciaTiempoCoche(int posicion) const { return array_diferencias_tiempos_coches[posicion]; }
  bool GetFinalCarrera() const { return final_carrera; }

  // Recomputes every car's position and the gaps. Cars level on positioning nodes are ordered by
  // race index, the higher index ahead, so the user's car, which has just reached its node, is
  // placed behind every computer car that passed it earlier.
  void CalcularPosiciones();
  // Ends the race (the last lap, or the user's retirement with abandonar_carrera set).
  void FinalizarCarrera();
  // The pause menu's retire button: unfreezes the game and ends the race as a retirement.
  void AbandonarCarrera();

  static int GetPuntosTotalesGlobales();
  static void SetPuntosTotalesGlobales(int puntos);

  int coche_seleccionado = 0;
  std::array<engine::Object*, numero_coches> array_coches_carrera{};
  std::array<ControlCoche*, numero_coches> array_scripts_coches_carrera{};
  // Each car's passed-node count, then the same counts sorted ascending, which the gaps read.
  std::array<float, numero_coches> array_distancias_recorridas_players{};
  std::array<bool, numero_coches> array_coches_posicionados{};
  // Gap in seconds to the leader, by position (element 0 is always 0).
  std::array<float, numero_coches> array_diferencias_tiempos_coches{};
  engine::Object* Waypoints = nullptr;
  std::vector<engine::Object*> array_waypoints;
  int numero_posicionadores_vuelta = 0;
  // Position computations made in this race: the race report tells a new order by it.
  int numero_calculos_posiciones = 0;
  int lap = 1;
  bool final_carrera = false;
  bool crono_iniciado = false;
  // A rewarded video promised this race 5 % more engine power: the user's car runs the race that
  // much of the field's base speed faster, on top of its per-lap pace offset.
  bool potencia_extra_recompensa = false;

  GUICarrera* script_guicarrera = nullptr;  // the race HUD (scene)
  Cronometro* script_cronometro = nullptr;
  GestionadorSalida* script_gestionador_salida = nullptr;
  InstanciadorPlayers* script_instanciador_players = nullptr;
  // The user's car's tyres and setup, recorded with each training lap.
  Neumaticos* script_neumaticos_player = nullptr;
  AjustesCoche* script_ajustes_coche = nullptr;

 private:
  void CompletarVuelta();
  float PotenciaExtra() const;
  void CalcularDiferenciaTiemposCoches();
  void ReordenarPosicionesPorAbandonoPlayer();
  void EstablecerPuntuaciones();
  void ComprobarRecordVelocidad();
  void GuardarVueltaEntrenamiento(float tiempo);

  // The HUD's best-lap label, the training side list and the two final panels.
  void ActualizarHUDMejorTiempoVuelta(float tiempo);
  void EstablecerTiemposEntrenamientoHudLateral();
  void ActivarHUDFinalCarrera(int posicion);
  void ActivarHUDFinalEntrenamiento();
  // Nobody touches the screen while a race plays out: it must not blank.
  void MantenerPantallaEncendida();

  ControlCoche* script_coche_player_ = nullptr;
};
