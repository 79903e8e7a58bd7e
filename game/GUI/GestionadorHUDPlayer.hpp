#pragma once
// Watches the user's tyres, fuel and engine during a race and raises the warnings: the low-fuel
// and engine icons pulse, a hand points at the pit button, and the central panels for worn tyres
// and a stressed engine stop the race. Each central warning, once shown, comes back no sooner
// than 40 s of race time later (paused time does not count), and none is shown after the finish.
// The 40 s are kept as a moment of the game clock rather than a timed sequence, so a warning in
// the middle of a race allocates nothing.

#include "engine/core/Component.hpp"

namespace engine {
class BoxCollider;
class Object;
}  // namespace engine

class ControlCoche;
class DepositoGasolina;
class GameLogic;
class GUICarrera;
class IluminacionPeriodicaGUITexture;
class InstanciadorPlayers;
class MensajeCentralInformacion;
class Neumaticos;

class GestionadorHUDPlayer : public engine::Component {
 public:
  static constexpr float umbral_neumaticos = 20.0f;                  // percent
  static constexpr float umbral_gasolina = 20.0f;                    // percent
  static constexpr float umbral_motor_forzado = 10.0f;               // engine state, with the hardest driving style
  static constexpr float umbral_motor_fallando = 5.0f;               // engine state, with any style
  static constexpr float tiempo_aparicion_mensajes_defecto = 40.0f;  // s of game time
  static constexpr int carril_pitlane = 3;

  void Start() override;
  void Update() override;

  IluminacionPeriodicaGUITexture* script_parpadeo_icono_fallo_motor = nullptr;     // (scene)
  IluminacionPeriodicaGUITexture* script_parpadeo_icono_falta_gasolina = nullptr;  // (scene)
  engine::Object* icono_mano_boxes = nullptr;     // the hint over the pit button (scene)
  engine::BoxCollider* colider_player = nullptr;  // the user's car's contact volume
  float tiempo_aparicion_mensajes = tiempo_aparicion_mensajes_defecto;
  bool mensaje_central_fallo_motor_ya_mostrado = false;
  bool mensaje_central_neumaticos_gastados_ya_mostrado = false;

  ControlCoche* script_coche_player = nullptr;
  Neumaticos* script_neumaticos_player = nullptr;
  DepositoGasolina* script_deposito_gasolina = nullptr;
  InstanciadorPlayers* script_instanciador_players = nullptr;   // (scene)
  GameLogic* script_gamelogic = nullptr;                        // (scene)
  GUICarrera* script_gui_carrera = nullptr;                     // (scene)
  MensajeCentralInformacion* script_mensaje_central = nullptr;  // (scene)

 private:
  // The hint is shown only to a car that has not asked for a stop and is not on the apron lane.
  void MostrarManoBoxesSiProcede();
  void ActivarParpadeo(IluminacionPeriodicaGUITexture* parpadeo, bool activo);
  void AvisoMotor();
  bool CarreraTerminada() const;
  // A central warning waits, still armed, while the race is paused: shown over an open menu (the
  // tyre menu of the user's stop, the pause menu) it would hide that menu and resume the race when
  // closed.
  bool AvisoPermitido() const;
  bool ManoVisible() const;
  // Arms again a warning whose 40 s of game time have passed.
  void Rearmar(bool& ya_mostrado, double rearme) const;

  double rearme_fallo_motor_ = 0.0;          // game clock, s
  double rearme_neumaticos_gastados_ = 0.0;  // game clock, s
};
