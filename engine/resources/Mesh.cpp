/*
 * Derives normals and bounds from a mesh's positions and indices, and checks that its lists agree.
 * The derived data is a snapshot: after moving positions, call both Recalculate methods again.
 * Neither one bumps the version, so the editor of the mesh does that too.
 */
#include "engine/resources/Mesh.hpp"

#include <cmath>

namespace engine {

bool Bounds::Contains(const Vec3& p) const {
  const Vec3 lo = min();
  const Vec3 hi = max();
  return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0.0f));
  const std::size_t n = positions.size();
  // Leftover indices that make no whole triangle are ignored: with 7 indices, t takes 0 and 3.
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    if (a >= n || b >= n || c >= n) continue;
    // The cross product's length is twice the triangle's area: larger faces weigh more.
    const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vec3& normal : normals) {
    const float length = glm::length(normal);
    normal = length > 0.0f && std::isfinite(length) ? normal / length : Vec3(0.0f, 1.0f, 0.0f);
  }
}

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    bounds = Bounds{};
    return;
  }
  // Starting from a real position keeps the origin out of the box of a mesh that lies away from
  // it.
  Vec3 lo = positions.front();
  Vec3 hi = positions.front();
  for (const Vec3& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bounds = Bounds::FromMinMax(lo, hi);
}

SubMesh Mesh::GetSubMesh(int i) const {
  if (submeshes.empty()) return i == 0 ? SubMesh{0, static_cast<std::uint32_t>(indices.size())} : SubMesh{};
  if (i < 0 || i >= static_cast<int>(submeshes.size())) return SubMesh{};
  return submeshes[static_cast<std::size_t>(i)];
}

bool Mesh::IsValid() const {
  const std::size_t n = positions.size();
  if (indices.size() % 3 != 0) return false;
  for (std::uint32_t index : indices) {
    if (index >= n) return false;
  }
  for (const SubMesh& s : submeshes) {
    // Widened before the addition, so that a 64-bit size_t keeps a large start plus count from
    // wrapping round.
    if (s.index_count % 3 != 0 || std::size_t{s.index_start} + s.index_count > indices.size()) return false;
  }
  auto channel_ok = [n](std::size_t size) { return size == 0 || size == n; };
  return channel_ok(normals.size()) && channel_ok(uvs.size()) && channel_ok(colors.size());
}

}  // namespace engine
