#pragma once
// Writes the race report while the race runs (InformeCarrera::Actual()). It sits on "GameLogic"
// beside the race logic and watches the race from outside once every frame, after everything has
// moved: it only reads the cars, the race logic and the weather, draws nothing at random and
// changes nothing, so a race recorded is the very race unrecorded. Once the race runs it allocates
// nothing: every record is a copy into the report's fixed tables.
//
// What it records, and when:
// - a lap each time the user's car completes one: every car's position and gap to the leader as
//   the race logic last ordered the field, the user's lap time, the race time, the compound it ran
//   the lap on and its setup;
// - a pit stop when a car's stop is over (the compound fitted, the seconds it stood); a stop still
//   under way when the race ends is recorded then, with the time drawn for it, so that every stop a
//   car counts has its one record;
// - the user's lane changes (a lane button that moved the car), crashes and engine failures of any
//   car, the rain starting and stopping, and the track turning wet or dry; a race that starts in the
//   rain records both at its first moment;
// - an overtake when a position computation puts a car on the other side of the user's car than the
//   computation before did: the field's order is what the race shows the player, so a change of it
//   is a pass a player would call one. Changes that a pit stop makes (either car is in the pits, or
//   stopped since the computation before) are places lost or won in the pits, not passes, and the
//   first computation of the race only replaces the grid order.
// The report starts when the race scene starts (forgetting the last race) and again as the lights
// release the field, with the race's lap count; it ends in the frame the race ends, marked as
// retired when the user retired from a championship race (a training run ends only so).

#include <array>

#include "engine/core/Component.hpp"
#include "game/Principales/InformeCarrera.hpp"

class ClimaCarrera;
class ControlCoche;
class ControlCocheUsuario;
class GameLogic;

class GrabadorInformeCarrera : public engine::Component {
 public:
  static constexpr int numero_coches = 20;

  void Start() override;
  void LateUpdate() override;

 private:
  void EmpezarCarrera();
  void AnotarVuelta(int vuelta);
  // Fills in the lap and the race time of `evento` and records it.
  void Anotar(EventoCarrera evento);
  void SeguirClima();
  void SeguirCoches();
  void SeguirCarrilUsuario();
  void SeguirPosiciones();
  // The end of the race: stops still under way are recorded, and nothing more is.
  void Terminar();
  void AnotarParada(int indice, const ControlCoche& coche);
  // Records `tipo` for car `indice` when `ahora` has just become true (`antes` was the last look).
  void AnotarAlEmpezar(TipoEventoCarrera tipo, int indice, bool ahora, bool& antes);
  float TiempoCarrera() const;
  static bool EnBoxes(const ControlCoche& coche);

  GameLogic* script_gamelogic_ = nullptr;
  ClimaCarrera* script_clima_carrera_ = nullptr;
  ControlCocheUsuario* script_control_coche_usuario_ = nullptr;
  std::array<ControlCoche*, numero_coches> coches_{};
  bool entrenamiento_ = false;

  bool empezada_ = false;
  bool terminada_ = false;
  double inicio_ = 0.0;  // game clock at the release of the field, s
  int vueltas_anotadas_ = 0;

  // What the race looked like at the last look, to tell what changed since.
  bool lloviendo_ = false;
  bool sin_lluvia_ = true;
  bool pista_mojada_ = false;
  bool pista_seca_ = true;
  std::array<int, numero_coches> paradas_anotadas_{};
  std::array<bool, numero_coches> colisionando_{};
  std::array<bool, numero_coches> fallo_motor_{};
  int cambios_carril_usuario_ = 0;
  int carril_usuario_ = 0;
  // The order of the last position computation, and each car's stops then.
  int calculos_posiciones_ = 0;
  bool orden_conocido_ = false;
  std::array<int, numero_coches> posiciones_{};
  std::array<int, numero_coches> paradas_calculo_{};
};
