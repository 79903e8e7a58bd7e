#pragma once
// The race strategy of a computer car: the compound it starts on, whether it wants a pit stop
// (decided once a second from its tyre condition, the lap and the race weather) and the compound
// it will take at that stop. A wanted stop leads the car into the pit lane at its next pit entry,
// where the stop clears the wish.
//
// It also holds the engine failures of the race, which the car controller runs: the user's engine
// wears while the user pushes and breaks when worn out; each computer car draws one lap of the race
// on which its engine may break (1 chance in 6), and a computer car whose engine breaks is sent to
// the pits at once. A broken engine holds the car to a crawl until a pit stop repairs it.

#include "engine/core/Component.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"

namespace engine {
class Random;
}

class ClimaCarrera;
class ControlCoche;
class GameLogic;
class Neumaticos;

class EstrategiaIA : public engine::Component {
 public:
  // ---- Pit strategy ----
  static constexpr float periodo_decision = 1.0f;                          // s of frame time between decisions
  static constexpr float tiempo_ejecucion_bloque_codigo_inicial = 0.375f;  // s: the first decision after 0.625 s
  static constexpr float estado_neumaticos_gastados = 20.0f;               // % below which the tyres are worn
  // A free choice of dry compound needs more than this many laps still to run; nearer the end a car
  // takes the fastest one.
  static constexpr int vueltas_eleccion_neumatico_seco = 8;
  // With the rain this close a car on worn tyres waits for it instead of stopping for dry ones.
  static constexpr float segundos_minimos_lluvia_parada_seco = 90.0f;  // s
  inline static const char* const nombre_objeto_gamelogic = "GameLogic";
  inline static const char* const linea_registro_parada = "PARAR";

  // ---- Engine failures ----
  static constexpr float estado_motor_inicial = 100.0f;
  static constexpr float desgaste_motor_apretar = 0.25f;  // engine points per second in the aggressive style
  static constexpr float estado_motor_fallo = 5.0f;       // the engine breaks below this
  static constexpr float estado_motor_minimo = 4.0f;      // the wear never takes it lower
  // The lap of a computer car's failure draw, whole laps, upper bound excluded.
  static constexpr int vuelta_fallo_motor_ia_minima = 5;
  static constexpr int vuelta_fallo_motor_ia_maxima = 15;
  static constexpr int sorteo_fallo_motor_ia_maximo = 6;  // 0..5; 0 breaks the engine

  void Start() override;
  void Update() override;

  bool GetEfectuarParada() const { return efectuar_parada; }
  void SetEfectuarParada(bool b) { efectuar_parada = b; }
  // The stop forced by an engine failure.
  void SetEfectuarParada() { efectuar_parada = true; }
  TipoNeumatico GetNeumaticosAMontarEnProximaParadaIA() const { return neumaticos_a_montar_en_proxima_parada; }

  // Any dry compound with more than 8 laps to go, the softest one after that.
  TipoNeumatico SeleccionarNeumaticosSecosAlAzar();
  // Either rain compound.
  TipoNeumatico SeleccionarNeumaticosLluviaAlAzar();
  // The start compound and the one planned for the first stop, by the race weather.
  void EstablecerNeumaticosInicioCarrera();
  // One pit decision: whether to stop and on what (Update makes one every second).
  void DecidirParada();

  static bool EsNeumaticoLluvia(TipoNeumatico neumatico) {
    return neumatico == TipoNeumatico::lluvia_intermedios || neumatico == TipoNeumatico::lluvia_extrema;
  }

  // ---- Engine failures, run by the car controller ----

  // A computer car's driving style (balanced or pushing, never conservative) and the lap of its
  // failure draw, before its first frame.
  static void SortearEstrategiaIA(ControlCoche& coche, engine::Random& random);
  // One frame of the user's engine while it runs: it wears in the aggressive style and breaks when
  // worn out (after 380 s of pushing from new). True in the frame it breaks: the car has then
  // been marked broken and its smoke shown, and the caller shows the race message.
  static bool DesgastarMotorPlayer(ControlCoche& coche, TipoConduccion conduccion, float delta);
  // One frame of this computer car's engine: in the first frame of its drawn lap it draws once
  // whether the engine breaks; if so the car is marked broken, shows its smoke and is sent to the
  // pits. True in the frame it breaks.
  bool ComprobarFalloMotorIA(ControlCoche& coche);
  // Marks the engine broken and shows its smoke.
  static void RomperMotor(ControlCoche& coche);

  bool efectuar_parada = false;
  TipoNeumatico neumaticos_a_montar_en_proxima_parada = TipoNeumatico::super_blandos;
  float tiempo_ejecucion_bloque_codigo = tiempo_ejecucion_bloque_codigo_inicial;  // s
  // Scene links; before its first frame the strategy fills those left empty (the tyres from its
  // own car, the race logic and weather from "GameLogic").
  Neumaticos* script_neumaticos = nullptr;
  GameLogic* script_gamelogic = nullptr;
  ClimaCarrera* script_clima_carrera = nullptr;

 private:
  // Asks for a stop unless the race is on its last lap, and plans the compound for the next stop.
  void PlanificarParada(bool quedan_vueltas, TipoNeumatico neumaticos);
};
