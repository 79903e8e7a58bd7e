#pragma once
// The central panels that stop the race to tell the user something: the reminder of the lane and
// pit controls one second after the start, the warning of an engine being pushed too hard and the
// warning of worn-out tyres. Showing a panel freezes the race (time scale 0) and silences its sound
// effects; the panel's close button lets the race go on.
// The reminder's one-second wait is kept as a moment of the game clock, like the warnings' 40 s.

#include <functional>

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
}

class GameLogic;
class GestionadorSalida;
class GUICarrera;

class MensajeCentralInformacion : public engine::Component {
 public:
  static constexpr int panel_inicio = 0;                 // the controls reminder after the start
  static constexpr int panel_fallo_motor = 1;            // the engine is being pushed too hard
  static constexpr int panel_neumaticos_gastados = 2;    // the tyres are worn out
  static constexpr float retardo_mensaje_inicio = 1.0f;  // s of game time after the release
  inline static const char* const nombre_sonido_pulsacion = "SonidoPulsacion";
  inline static const char* const nombre_sonido_mensaje = "SonidoEfectoMensaje";

  void Awake() override;
  void Update() override;

  // Shows central panel `indice_mensaje` and pauses the race.
  void ActivarMensajeCentralAviso(int indice_mensaje);
  // The panels' close button: the race goes on.
  void BotonCerrar();

  bool mensaje_inicio_mostrado = false;
  GameLogic* script_gamelogic = nullptr;                   // (scene)
  GUICarrera* script_gui_carrera = nullptr;                // (scene)
  GestionadorSalida* script_gestionador_salida = nullptr;  // (scene)
  // The race sound manager's switch of the sound effects (scene; none without a sound manager).
  std::function<void(bool)> activar_efectos_sonidos;
  engine::AudioSource* sonido_boton = nullptr;
  engine::AudioSource* sonido_mensaje = nullptr;

 private:
  double tiempo_mensaje_inicio_ = -1.0;  // game clock at which the reminder shows; < 0: not due
};
