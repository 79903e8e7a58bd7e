#pragma once
// Collision shapes and queries: box colliders (car bodies on layer 8, trigger volumes) and
// triangle-mesh colliders (the road on layer 6), ray casts filtered by layer, and trigger-enter
// contacts reported once per new contact to both objects. The world is the engine's
// (engine().physics()); colliders join it by themselves while they are enabled in an active
// object. This header brings the collider classes too.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/Math.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace engine {

// Whether a ray cast stops at trigger volumes. A ground ray or a ray for the car ahead must not
// stop at a contact volume, so the default passes through them.
enum class QueryTriggers { Ignore, Collide };

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The nearest hit along the ray within max_distance on the layers of the mask. The direction
  // need not be of unit length (zero length finds nothing); distances are in world units. A ray
  // that starts inside a box does not hit that box. On a miss the hit is reset.
  bool Raycast(const Vec3& origin, const Vec3& direction, float max_distance, LayerMask mask, RaycastHit& hit,
               QueryTriggers triggers = QueryTriggers::Ignore) const;
  // Raycast (triggers ignored) for as many rays, from these origins along the same direction: the
  // ground rays of a field's cars, straight down, are cast a few side by side so that their long
  // chains of dependent steps overlap. Each answer (hits[i], and whether it met anything in
  // found[i]) is exactly the one its own Raycast gives. The spans are of the same length.
  void RaycastMany(std::span<const Vec3> origins, const Vec3& direction, float max_distance, LayerMask mask,
                   std::span<RaycastHit> hits, std::span<bool> found) const;
  // Raycast (triggers ignored) for a caller that knows the ray can meet none of the colliders on
  // the mask's layers but these boxes: the very same answer, from testing these alone. A box that
  // is not in the world, not on the mask's layers or a trigger is passed over as Raycast would;
  // the order of the list does not matter. A car looking ahead passes the few cars near it, not
  // the whole field (solidCollidersOn and shapesStamp tell it when that holds).
  bool RaycastAmong(std::span<BoxCollider* const> boxes, const Vec3& origin, const Vec3& direction,
                    float max_distance, LayerMask mask, RaycastHit& hit) const;
  // How many colliders in the world, triggers left out, are on the mask's layers; and how many of
  // them are boxes (the shapes that move with their objects: a ray's answer among the others, the
  // baked meshes, stays the same until shapesStamp changes).
  std::size_t solidCollidersOn(LayerMask mask) const;
  std::size_t solidBoxesOn(LayerMask mask) const;
  // Changes whenever what a ray may meet changes other than by a box's object moving: a collider
  // joins or leaves the world, changes its layer or trigger flag, a box its size, a mesh its
  // triangles.
  std::uint64_t shapesStamp() const;

  // Finds the pairs of box colliders, at least one a trigger, that overlap now and did not at the
  // previous Step, and calls OnTriggerEnter(other collider) on every active and enabled component
  // of each of the two objects (first the object of the collider that joined the world first).
  // A contact that lasts is not reported again; one that ends and starts again is, and so is one
  // with a collider that left the world and came back. Colliders of one object, or of an object
  // and its descendants (a car's body and its own contact volume), never touch each other. A
  // contact whose collider leaves the world while the contacts are being reported (a handler
  // deactivates an object) is not reported any further. Runs at the start of every frame.
  void Step();

  // Colliders join while enabled in an active object (Collider does this itself).
  void Add(Collider& collider);
  void Remove(Collider& collider);
  // The world keeps each collider's layer and trigger flag beside it, so that a ray turns away
  // the colliders it must not stop at without reaching into them: an object tells it when its
  // layer changes (Object::SetLayer), a collider when it becomes a trigger or stops being one.
  void OnLayerChanged(const Object& object);
  void OnTriggerChanged(Collider& collider);
  // A collider in the world tells it when its shape changed (Collider::ShapeChanged).
  void OnShapeChanged();

  std::size_t colliderCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
