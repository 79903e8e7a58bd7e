#pragma once
// A box in its object's local space: a car body (solid, layer 8, found by the cars behind it) or a
// contact volume (a trigger). Its world pose is read from the object's Transform at every query,
// so a car that moves each frame needs no update call.

#include <algorithm>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Geometry.hpp"

namespace engine {

class BoxCollider final : public Collider {
 public:
  BoxCollider() : Collider(Shape::Box) { UpdateRadius(); }
  BoxCollider(const Vec3& center, const Vec3& size) : Collider(Shape::Box), center_(center), size_(size) {
    UpdateRadius();
  }

  const Vec3& center() const { return center_; }
  void SetCenter(const Vec3& center) {
    center_ = center;
    UpdateRadius();
    ShapeChanged();
  }
  // Full edge lengths in local units (scaled by the object's scale).
  const Vec3& size() const { return size_; }
  void SetSize(const Vec3& size) {
    size_ = size;
    UpdateRadius();
    ShapeChanged();
  }
  // No point of the box lies farther than this from its object's origin, in local units: the
  // radius of a sphere that needs no rotation, to turn away far rays and far boxes cheaply.
  float localRadius() const { return local_radius_; }

  // The box in the world now.
  OrientedBox worldBox() const;

 protected:
  friend class PhysicsWorld;
  bool CastShape(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance,
                 Vec3& normal) const override;

 private:
  // CastShape in its two steps. A probe for the car ahead passes far from most cars: a sphere
  // around the box, which needs no rotation, turns those away first (inline, for a box on a root
  // object: every car body), then the box itself.
  bool RayMeetsSphere(const Vec3& origin, const Vec3& unit_dir, float max_distance) const {
    const Transform& t = object().transform();
    if (t.parent()) return RayMeetsSphereAt(t.position(), t.lossyScale(), origin, unit_dir, max_distance);
    return RayMeetsSphereAt(t.localPosition(), t.localScale(), origin, unit_dir, max_distance);
  }
  bool RayMeetsSphereAt(const Vec3& position, const Vec3& scale, const Vec3& origin, const Vec3& unit_dir,
                        float max_distance) const {
    const Vec3 magnitude = glm::abs(scale);
    const float radius = local_radius_ * std::max({magnitude.x, magnitude.y, magnitude.z});
    const Vec3 to_box = position - origin;
    const float along = std::clamp(glm::dot(to_box, unit_dir), 0.0f, max_distance);
    const Vec3 gap = to_box - unit_dir * along;
    return !(glm::dot(gap, gap) > radius * radius);
  }
  bool RayMeetsBox(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance, Vec3& normal) const;

  OrientedBox BoxAt(const Vec3& position, const Quat& rotation, const Vec3& scale) const;
  // The same box from the rotation's matrix (glm::mat3_cast of it), for boxes that share a turn.
  OrientedBox BoxAt(const Vec3& position, const glm::mat3& axes, const Vec3& scale) const;

  void UpdateRadius() { local_radius_ = glm::length(center_) + 0.5f * glm::length(size_); }

  Vec3 center_{0.0f};
  Vec3 size_{1.0f};
  float local_radius_ = 0.0f;
};

}  // namespace engine
