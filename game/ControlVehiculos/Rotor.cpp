/*
 * Adds a turn scaled by frame time each frame, multiplied on the left so the axis stays the
 * world's, and renormalises against rounding drift.
 */
#include "game/ControlVehiculos/Rotor.hpp"

#include "engine/core/Engine.hpp"

namespace {
const engine::Vec3 eje_vertical{0.0f, 1.0f, 0.0f};
}  // namespace

void Rotor::Update() {
  engine::Transform& t = transform();
  const float grados = velocidad_rotacion * engine().time().delta();
  t.SetRotation(glm::normalize(glm::angleAxis(glm::radians(grados), eje_vertical) * t.rotation()));
}
