#pragma once
// The main menu, "EscenaMenuPrincipal": the career at a glance and the way to every screen.
//
//   top bar      back / home (idle here), money, tutorial, shop
//   left         the championship's next race and its button, training, the game mode
//   middle       the team's car of the class being played, turning on its turntable
//   right        car development, headquarters, sponsors, drivers (each card leads to its screen)
//   bottom bar   standings, finances, achievements, trophies, grid names, language, links
//
// The panels of the bottom bar (game mode, standings, finances, language, names editor) and the
// welcome tip replace the main panel one at a time (LogicaEscenaMenuInicio).

#include "engine/core/SceneManager.hpp"

namespace scenes {

void RegistrarEscenaMenuPrincipal(engine::SceneManager& escenas);

}  // namespace scenes
