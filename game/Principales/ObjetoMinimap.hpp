#pragma once
// A car's marker on the minimap. It stays over its car as seen from above, at a height of its own
// (so markers of different cars stack in a fixed order), turned once to the car's starting
// heading. In training only the user's car runs, so every other marker hides itself.

#include <string>

#include "engine/core/PresentationComponent.hpp"

namespace engine {
class Object;
}

class ObjetoMinimap : public engine::PresentationComponent {
 public:
  inline static const char* const nombre_player = "Player";

  void Awake() override;
  void Start() override;
  // After the cars have moved, so the marker shows where its car is this frame.
  void LateUpdate() override;

  std::string nombre_objetivo;  // "Player" or "PlayerIA_" + n (scene)
  engine::Object* target = nullptr;
  float altura = 0.0f;  // units, the marker's own height
};
