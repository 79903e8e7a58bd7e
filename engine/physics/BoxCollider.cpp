/*
 * Places the box in the world from its object's Transform and casts rays against it.
 * Collider::Raycast reaches CastShape with a unit direction, and both steps there read the pose
 * afresh.
 */
#include "engine/physics/BoxCollider.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"

namespace engine {

OrientedBox BoxCollider::worldBox() const {
  const Transform& t = object().transform();
  return BoxAt(t.position(), t.rotation(), t.lossyScale());
}

OrientedBox BoxCollider::BoxAt(const Vec3& position, const Quat& rotation, const Vec3& scale) const {
  return BoxAt(position, glm::mat3_cast(rotation), scale);
}

// The matrix columns are the box's axes. The centre is scaled before it is turned, as in
// Transform::TransformPoint. The absolute value keeps half sizes positive under a mirrored scale:
// size 2 at scale -3 gives 3.
OrientedBox BoxCollider::BoxAt(const Vec3& position, const glm::mat3& axes, const Vec3& scale) const {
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
  // The order matters for cost only; distance and normal are written by the box test alone, and
  // only on a hit.
  return RayMeetsSphere(origin, unit_dir, max_distance) && RayMeetsBox(origin, unit_dir, max_distance, distance, normal);
}

bool BoxCollider::RayMeetsBox(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance,
                              Vec3& normal) const {
  const Transform& t = object().transform();
  return RayOrientedBox(origin, unit_dir, max_distance, BoxAt(t.position(), t.rotation(), t.lossyScale()), distance,
                        normal);
}

}  // namespace engine
