#pragma once
// A static triangle surface: the road of a track (layer 6), which the cars' ground rays land on.
// Vertices and indices are given in the object's local space and baked into world space when the
// mesh is set while the collider is in the world, and each time it joins the world; the object
// is not expected to move afterwards (call Rebake if it does). The baked triangles sit in a
// uniform grid over the ground plane, so a ray straight down reads one cell of it.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/TriangleGrid.hpp"

namespace engine {

class MeshCollider final : public Collider {
 public:
  MeshCollider() : Collider(Shape::Mesh) {}

  // Three indices a triangle. Bad triangles (an index out of range, zero area) are dropped with a
  // warning for the first kind.
  void SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }

  // Bakes again from the object's pose now.
  void Rebake();
  // The world-space triangles as last baked.
  const TriangleGrid& grid() const { return grid_; }

 protected:
  friend class PhysicsWorld;
  // CastShape for a direction straight down (TriangleGrid::RaycastDown), and for several such rays
  // at once (TriangleGrid::RaycastDownMany).
  bool CastDown(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance, Vec3& normal) const;
  void CastDownMany(std::span<TriangleGrid::DownRay> rays, const Vec3& unit_dir) const;
  void BeforeJoin() override;
  bool CastShape(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance,
                 Vec3& normal) const override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<std::uint32_t> indices_;
  TriangleGrid grid_;
  // The object's pose at the last bake, to skip rebuilding on re-enable when it has not moved.
  Mat4 baked_pose_{0.0f};
  bool baked_ = false;
};

}  // namespace engine
