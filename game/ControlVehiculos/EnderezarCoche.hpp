#pragma once
// Turns a car's body model back in line with the car after a crash has spun it. The impact
// effect switches it on when the spin stops; while the car is out of its collision the body's
// yaw eases back to straight ahead, the short way round, and once it is straight the component
// switches itself off. The body's pitch and roll are left as they are.

#include "engine/core/Component.hpp"

namespace engine {
class Object;
}

class ControlCoche;

class EnderezarCoche : public engine::Component {
 public:
  static constexpr float smooth_defecto = 2.0f;     // 1/s, share of the remaining turn per second
  static constexpr float tolerancia_recto = 0.01f;  // degrees: this close to straight counts as straight

  void Awake() override;
  void Update() override;

  engine::Object* mesh_coche = nullptr;  // the car body model, a child of the car (scene)
  float smooth = smooth_defecto;         // straightening rate (scene)
  ControlCoche* script_coche = nullptr;
};
