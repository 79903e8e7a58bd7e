#pragma once
// A component that only shows the game to someone watching or listening: wheels turning, an
// engine note, a camera following a car, an icon on the minimap. It reads the game's state and
// nothing in the game reads what it writes, so an engine nobody watches (EngineConfig::
// presentation off: the headless simulator) never calls its Update or LateUpdate. The rest of
// its life (Awake, OnEnable, Start, OnDisable, OnDestroy, trigger contacts) is a component's.
//
// A class that draws from the engine's random generator, or whose state a game component reads,
// is not presentation, however visual it looks: skipping it would change the game.

#include "engine/core/Component.hpp"

namespace engine {

class PresentationComponent : public Component {};

}  // namespace engine
