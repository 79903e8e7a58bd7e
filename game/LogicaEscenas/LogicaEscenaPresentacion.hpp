#pragma once
// The start-up screen's controller. Two seconds after the game opens it goes on: to the main
// menu in the saved language when a language has been established, else (the very first run) to
// the first-run scene "EscenaOpciones", which leads to the main menu with the language panel open.

#include "engine/core/Component.hpp"

class LogicaEscenaPresentacion : public engine::Component {
 public:
  static constexpr float retardo_inicio = 2.0f;  // seconds of the start-up screen

  void Start() override;

  // The saved language onto the game's texts and the tutorial's: 0 Spanish, 1 English; any other
  // stored value changes nothing. Shared with the game-mode panel's way back to the main menu.
  static void AplicarIdiomaGuardado();

 private:
  engine::Routine Secuencia();
};
