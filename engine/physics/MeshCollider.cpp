/*
 * Bakes a local-space triangle list into a world-space grid and answers rays from that grid alone.
 * A new mesh is baked at once if the collider has joined a world, otherwise on joining. Casts
 * never read the object's pose, so they see it as it was at the last bake.
 */
#include "engine/physics/MeshCollider.hpp"

#include <string>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  baked_ = false;
  if (joined()) Rebake();
}

void MeshCollider::BeforeJoin() {
  if (!baked_ || object().transform().localToWorld() != baked_pose_) Rebake();
}

void MeshCollider::Rebake() {
  const Transform& t = object().transform();
  baked_pose_ = t.localToWorld();
  baked_ = true;
  std::vector<Vec3> world;
  world.reserve(vertices_.size());
  // One world vertex per local one, in the same order, keeps indices_ valid; the w of 1 lets the
  // translation apply.
  for (const Vec3& v : vertices_) world.push_back(Vec3(baked_pose_ * Vec4(v, 1.0f)));
  const std::size_t bad = grid_.Build(world, indices_);
  ShapeChanged();
  if (bad > 0) {
    Log::Warn("MeshCollider on '" + object().name() + "': " + std::to_string(bad) +
              " triangles with an index out of range were dropped");
  }
}

bool MeshCollider::CastShape(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance,
                             Vec3& normal) const {
  if (!grid_.Raycast(origin, unit_dir, max_distance, distance, normal)) return false;
  // The normal is made to face the ray's origin: for direction (0,-1,0), a normal (0,-1,0) gives
  // dot 1 and becomes (0,1,0).
  if (glm::dot(normal, unit_dir) > 0.0f) normal = -normal;
  return true;
}

bool MeshCollider::CastDown(const Vec3& origin, const Vec3& unit_dir, float max_distance, float& distance,
                            Vec3& normal) const {
  if (!grid_.RaycastDown(origin, unit_dir, max_distance, distance, normal)) return false;
  if (glm::dot(normal, unit_dir) > 0.0f) normal = -normal;
  return true;
}

void MeshCollider::CastDownMany(std::span<TriangleGrid::DownRay> rays, const Vec3& unit_dir) const {
  grid_.RaycastDownMany(rays, unit_dir);
  for (TriangleGrid::DownRay& ray : rays) {
    // After a miss the ray may still hold the normal of an earlier mesh's hit, so found is tested
    // first.
    if (ray.found && glm::dot(ray.normal, unit_dir) > 0.0f) ray.normal = -ray.normal;
  }
}

}  // namespace engine
