#pragma once
// Turns its object steadily about the world's vertical axis (a showroom turntable, a spinning
// sign), whatever way the object itself is tilted.

#include "engine/core/PresentationComponent.hpp"

class Rotor : public engine::PresentationComponent {
 public:
  void Update() override;

  float velocidad_rotacion = 0.0f;  // degrees per second (scene)
};
