#pragma once
// Stand-ins for the screens still being built, so that no button of the menus leads nowhere: each
// says what the screen will be and offers the top bar's way home. One is registered only under a
// name no real screen has taken, so a real screen replaces its stand-in simply by registering.
//
// Two keep the championship road open meanwhile: the race preparation's stand-in starts the next
// championship race (or the chosen training circuit) as the real screen will, with the difficulty
// choice; the advertisement scene's goes on after two seconds as the real one does (to the main
// menu after car development, else to the race result), and the race result's offers "continue".

#include "engine/core/SceneManager.hpp"

namespace scenes {

// Call last, after every real screen is registered.
void RegistrarEscenasProvisionales(engine::SceneManager& escenas);

}  // namespace scenes
