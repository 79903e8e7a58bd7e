#pragma once
// The race preparation ("EscenaPreviaPartida"): the next race with the season map, the forecast,
// the chosen compound and driving style with their menus, the difficulty (championship), the race
// controls' help and the start button.

#include "engine/core/SceneManager.hpp"

namespace scenes {

void RegistrarEscenaPreviaPartida(engine::SceneManager& escenas);

}  // namespace scenes
