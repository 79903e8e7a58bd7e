#include "engine/physics/BoxCollider.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"

namespace engine {

OrientedBox BoxCollider::worldBox() const {
  const Transform& t = object().transform();
  return BoxAt(t.position(), t.rotation(), t.lossyScale());
}

OrientedBox BoxCollider::BoxAt(const Vec3& position, const Quat& rotation, const Vec3& scale) const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  OrientedBox box;
  box.center = position + axes * (center_ * scale);
  box.axis[0] = axes[0];
  box.axis[1] = axes[1];
  box.axis[2] = axes[2];
  box.half = glm::abs(size_ * scale) * 0.5f;
  return box;
}

bool BoxCollider::CastShape(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance,
                            Vec3& normal) const {
  // A probe for the car ahead passes far from most cars: a sphere around the box, which needs no
  // rotation, turns those away first.
  const Transform& t = object().transform();
  const Vec3 position = t.position();
  const Vec3 scale = t.lossyScale();
  const Vec3 magnitude = glm::abs(scale);
  const float radius = local_radius_ * std::max({magnitude.x, magnitude.y, magnitude.z});
  const Vec3 to_box = position - origin;
  const float along = std::clamp(glm::dot(to_box, unit_dir), 0.0f, max_distance);
  const Vec3 gap = to_box - unit_dir * along;
  if (glm::dot(gap, gap) > radius * radius) return false;
  return RayOrientedBox(origin, unit_dir, max_distance, BoxAt(position, t.rotation(), scale), distance, normal);
}

}  // namespace engine
