#pragma once
// The trophy room ("EscenaTrofeos"): two shelves of sixteen places, a gold cup on each place for a
// championship won by the class being played, the shapes of the ones still to win beside them.

#include "engine/core/SceneManager.hpp"

namespace scenes {

void RegistrarEscenaTrofeos(engine::SceneManager& escenas);

}  // namespace scenes
