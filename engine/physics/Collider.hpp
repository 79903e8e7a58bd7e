#pragma once
// The base of the collision shapes. A collider takes part in the engine's physics world while it
// is enabled in an active object: ray casts find it, and box colliders report trigger contacts.
// Its layer is its object's layer (the road on 6, car bodies on 8), matched against the layer
// mask of a ray cast. A trigger collider is a volume that reports contacts (a car's contact
// volume); ray casts pass through triggers unless they ask for them (QueryTriggers::Collide).

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
 public:
  enum class Shape { Box, Mesh };

  explicit Collider(Shape shape) : shape_(shape) {}
  ~Collider() override;

  Shape shape() const { return shape_; }
  bool isTrigger() const { return is_trigger_; }
  void SetTrigger(bool is_trigger);
  int layer() const { return object().layer(); }
  // In the physics world now (enabled in an active object).
  bool joined() const { return world_ != nullptr; }
  // A new number at each join (0 before the first); the world keeps its lists ordered by it.
  std::uint32_t serial() const { return serial_; }

  // This shape alone: the nearest hit within max_distance along the direction (any length but
  // zero), trigger or not; hit.collider and hit.object are this one. The hit is left alone on a
  // miss.
  bool Raycast(const Vec3& origin, const Vec3& direction, float max_distance, RaycastHit& hit);

  // Joining and leaving the world follow the component's activity.
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 protected:
  // Runs just before the collider joins the world (a mesh bakes its triangles into world space).
  virtual void BeforeJoin() {}
  // A shape that changes while in the world says so (PhysicsWorld::shapesStamp).
  void ShapeChanged();
  // The shape's own ray test: distance along the unit direction and the unit normal of the
  // surface, facing the ray's origin.
  virtual bool CastShape(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance,
                         Vec3& normal) const = 0;

 private:
  friend class PhysicsWorld;

  Shape shape_;
  bool is_trigger_ = false;
  PhysicsWorld* world_ = nullptr;
  // Given by the world at each join; a contact is known by the serials of its two colliders, so
  // a collider that leaves and comes back starts its contacts afresh.
  std::uint32_t serial_ = 0;
};

}  // namespace engine
