#pragma once
// How the simulator's season goes through the menu screens: as a player would, pressing the
// on-screen buttons by name and waiting, frame by frame on the game clock, for the button to be
// there and for the next screen to open. Each wait has a limit of game time; a wait that runs out
// leaves an error that says what was awaited and which buttons were on screen.

#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace sim {

class PantallasTemporada {
 public:
  static constexpr float espera_maxima = 30.0f;  // game seconds: a screen that takes longer is stuck

  explicit PantallasTemporada(engine::Engine& motor) : motor_(motor) {}

  engine::Engine& motor() { return motor_; }
  const std::string& escena() const;

  // One frame of the game.
  void Fotograma();
  // Presses the button as soon as it is on screen and can be pressed, then runs the frame the press
  // belongs to. False when it did not come within `segundos` of game time.
  bool Pulsar(std::string_view boton, float segundos = espera_maxima);
  // Presses it now if it can be pressed (the frame is not run).
  bool PulsarSiPuede(std::string_view boton);
  bool Mostrado(std::string_view objeto) const;
  // Runs frames until the scene is active. False when it did not open within `segundos`.
  bool EsperarEscena(std::string_view escena, float segundos = espera_maxima);

  // What the last wait that ran out was waiting for.
  const std::string& error() const { return error_; }
  void Fallo(std::string error) { error_ = std::move(error); }

 private:
  engine::Engine& motor_;
  std::string error_;
};

}  // namespace sim
