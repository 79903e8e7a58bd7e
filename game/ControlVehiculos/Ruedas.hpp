#pragma once
// The wheels of a car turn with its speed. The front axle pivot rolls about its own right axis
// by a fixed angle per unit the car drives, and the rear pivot takes the front one's rotation, so
// both axles roll together. A car standing in its pit box keeps its wheels still.
//
// The turn is negative about the pivot's right axis: the pivots face the car's back, so that turn
// rolls the top of a wheel forward.

#include "engine/core/PresentationComponent.hpp"

namespace engine {
class Object;
}

class ControlCoche;

class Ruedas : public engine::PresentationComponent {
 public:
  static constexpr float grados_por_unidad = 500.0f;  // degrees of wheel turn per unit driven

  void Awake() override;
  void Update() override;

  ControlCoche* script_coche = nullptr;
  engine::Object* ruedas_delanteras = nullptr;  // the front axle pivot (scene)
  engine::Object* ruedas_traseras = nullptr;    // the rear axle pivot (scene)
};
