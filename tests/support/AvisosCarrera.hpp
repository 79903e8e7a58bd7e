#pragma once
// Closes what a race scene pauses on, the way a player would, for race tests whose subject is not
// the interface: the central warning on screen (the start reminder, tyre and engine warnings) and
// the tyre menu the user's pit stop opens. Call it before every frame of a race run.

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"

namespace testing_support {

// Presses the close button of whatever of those is shown (the tyre menu only with
// `menu_neumaticos`); true when it pressed one. Does nothing (and looks nothing up) while neither
// is shown.
bool CerrarAvisosCarrera(engine::Engine& engine, bool menu_neumaticos = true);

// Does the same every frame from inside the race scene, for tests that run the race through
// Harness::RunUntil / RunSeconds.
class CerradorAvisosCarrera : public engine::Component {
 public:
  void Update() override { CerrarAvisosCarrera(engine(), cerrar_menu_neumaticos); }

  bool cerrar_menu_neumaticos = true;
};

}  // namespace testing_support
