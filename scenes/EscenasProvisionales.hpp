#pragma once
// Stand-ins for the screens of the main menu still being built, so that no button of the menus
// leads nowhere: each says what the screen will be and offers the top bar's way home. One is
// registered only under a name no real screen has taken, so a real screen replaces its stand-in
// simply by registering.

#include "engine/core/SceneManager.hpp"

namespace scenes {

// Call last, after every real screen is registered.
void RegistrarEscenasProvisionales(engine::SceneManager& escenas);

}  // namespace scenes
