#pragma once
// Closes what a race scene pauses on, the way a player would, for race tests whose subject is not
// the interface: the central warning on screen (the start reminder, tyre and engine warnings) and
// the tyre menu the user's pit stop opens. It is the game's own scripted user "none"
// (driver/PoliticaUsuario.hpp), which presses those close buttons and nothing else, run every frame
// from inside the race scene for tests that run the race through Harness::RunUntil / RunSeconds.

#include <memory>

#include "driver/PoliticaUsuario.hpp"
#include "engine/core/Component.hpp"

namespace testing_support {

class CerradorAvisosCarrera : public engine::Component {
 public:
  CerradorAvisosCarrera();
  void Update() override;

  // Off: the tyre menu stays open for the test to answer (the warnings are still closed).
  bool cerrar_menu_neumaticos = true;

 private:
  std::unique_ptr<driver::PoliticaUsuario> usuario_;
};

}  // namespace testing_support
