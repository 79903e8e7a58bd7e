#pragma once
// The advertisement scene ("EscenaIntermediaIntersticial") between a race and its results: a quiet
// screen for two seconds while the interstitial shows over it.

#include "engine/core/SceneManager.hpp"

namespace scenes {

void RegistrarEscenaIntermediaIntersticial(engine::SceneManager& escenas);

}  // namespace scenes
