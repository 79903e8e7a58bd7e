#pragma once
// The shape tests under the colliders: a ray against an oriented box (a car body, a trigger
// volume) and against a triangle (the road), and the overlap of two oriented boxes (two cars'
// contact volumes touching). Directions given to the ray tests are unit vectors; distances are
// along them, in world units.

#include "engine/core/Math.hpp"

namespace engine {

// A box in the world: its centre, three orthonormal axes and its half size along each.
struct OrientedBox {
  Vec3 center{0.0f};
  Vec3 axis[3] = {Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f)};
  Vec3 half{0.5f};
};

// The world axis-aligned box that holds an oriented box.
void OrientedBoxBounds(const OrientedBox& box, Vec3& min, Vec3& max);

// The entry of a ray into the box within [0, max_distance], with the normal of the face it enters
// through. A ray that starts inside the box does not hit it (a car's own front probe starts
// inside its body and must not find itself).
bool RayOrientedBox(const Vec3& origin, const Vec3& unit_dir, float max_distance, const OrientedBox& box,
                    float& distance, Vec3& normal);

// Barycentric slack of the ray-triangle test, so that a ray down a shared edge of two road
// triangles finds one of them despite rounding (dimensionless).
inline constexpr float kEdgeTolerance = 1e-6f;
// Below this determinant a ray runs parallel to a triangle's plane (a product of two edge lengths,
// units^2).
inline constexpr float kParallelDeterminant = 1e-12f;

// The ray test below after its first step: p = cross(unit_dir, e2) and det = dot(e1, p), which
// depend on the triangle and the direction only (a grid keeps them for rays straight down).
inline bool RayTriangleGiven(const Vec3& origin, const Vec3& unit_dir, float max_distance, const Vec3& v0,
                             const Vec3& e1, const Vec3& e2, const Vec3& p, float det, float& distance) {
  if (det > -kParallelDeterminant && det < kParallelDeterminant) return false;
  const float sign = det > 0.0f ? 1.0f : -1.0f;
  const float scale = det * sign;  // |det|: u, v and t below are all multiplied by it
  const Vec3 s = origin - v0;
  const float u = glm::dot(s, p) * sign;
  if (u < -kEdgeTolerance * scale || u > (1.0f + kEdgeTolerance) * scale) return false;
  const Vec3 q = glm::cross(s, e1);
  const float v = glm::dot(unit_dir, q) * sign;
  if (v < -kEdgeTolerance * scale || u + v > (1.0f + kEdgeTolerance) * scale) return false;
  const float t = glm::dot(e2, q) * sign;
  if (t < 0.0f || t > max_distance * scale) return false;
  distance = t / scale;
  return distance <= max_distance;
}

// Both faces of the triangle v0, v0 + e1, v0 + e2 count; distance within [0, max_distance].
// Inline: a ground ray runs it on every triangle of its grid cell.
inline bool RayTriangle(const Vec3& origin, const Vec3& unit_dir, float max_distance, const Vec3& v0, const Vec3& e1,
                        const Vec3& e2, float& distance) {
  // Moller-Trumbore, with the barycentric tests done before the one division (most triangles of
  // a grid cell are missed).
  const Vec3 p = glm::cross(unit_dir, e2);
  return RayTriangleGiven(origin, unit_dir, max_distance, v0, e1, e2, p, glm::dot(e1, p), distance);
}

// The ray's stretch inside an axis-aligned box, clipped to [0, max_distance]; false when it
// misses or the box lies behind or beyond.
bool RayAabbSpan(const Vec3& origin, const Vec3& unit_dir, float max_distance, const Vec3& min, const Vec3& max,
                 float& t_enter, float& t_exit);

// True when the boxes share any point (touching faces count).
bool OrientedBoxesOverlap(const OrientedBox& a, const OrientedBox& b);

}  // namespace engine
