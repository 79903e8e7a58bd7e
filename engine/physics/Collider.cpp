/*
 * Ties membership of the physics world to the component's life: enabling joins, while disabling,
 * destroying or destruction leaves if world_ is still set. Raycast wraps the shape's own
 * CastShape.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Physics.hpp"

namespace engine {

Collider::~Collider() {
  if (world_) world_->Remove(*this);
}

void Collider::SetTrigger(bool is_trigger) {
  if (is_trigger == is_trigger_) return;
  is_trigger_ = is_trigger;
  if (world_) world_->OnTriggerChanged(*this);
}

bool Collider::Raycast(const Vec3& origin, const Vec3& direction, float max_distance, RaycastHit& hit) {
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is turned away too. Normalising below keeps
  // distances in world units: direction (0, 0, 10) measures the same as (0, 0, 1).
  if (!(length > 0.0f) || !(max_distance >= 0.0f)) return false;
  const Vec3 unit_dir = direction / length;
  float distance = 0.0f;
  Vec3 normal(0.0f);
  if (!CastShape(origin, unit_dir, max_distance, distance, normal)) return false;
  hit.point = origin + unit_dir * distance;
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = this;
  hit.object = &object();
  return true;
}

void Collider::ShapeChanged() {
  if (world_) world_->OnShapeChanged();
}

void Collider::OnEnable() {
  BeforeJoin();
  engine().physics().Add(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Collider::OnDestroy() {
  if (world_) world_->Remove(*this);
}

}  // namespace engine
