#pragma once
// The race result ("EscenaResultadoPartida"): the place, the points and the money of the race, the
// car's wear, the end-of-championship panel, the achievements as they are announced, and after a
// training run the lap list.

#include "engine/core/SceneManager.hpp"

namespace scenes {

void RegistrarEscenaResultadoPartida(engine::SceneManager& escenas);

}  // namespace scenes
