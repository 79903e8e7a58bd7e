#pragma once
// The training-circuit screen, "EscenaSeleccionCircuitoEntrenamiento": the sixteen circuits of the
// season as a grid of cards (picture, name, a training lap count being unlimited), each leading to
// the race preparation; the top bar and a main-menu button lead back.

#include "engine/core/SceneManager.hpp"

namespace scenes {

void RegistrarEscenaSeleccionCircuitoEntrenamiento(engine::SceneManager& escenas);

}  // namespace scenes
