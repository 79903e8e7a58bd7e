#include "engine/physics/Geometry.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Below this a ray runs parallel to a slab or a triangle's plane (dimensionless, unit directions).
constexpr float kParallelEpsilon = 1e-12f;
// Added to the projected axis products of the box test so that near-parallel edge pairs (two cars
// side by side) do not give a false separating axis from a cross product of almost zero length.
constexpr float kAxisEpsilon = 1e-6f;

}  // namespace

void OrientedBoxBounds(const OrientedBox& box, Vec3& min, Vec3& max) {
  // The magnitudes without a branch on each sign (glm::abs tests them): a car's axes point every
  // way round the oval. A sum started at +0 is the same either way.
  Vec3 extent(0.0f);
  for (int i = 0; i < 3; ++i) {
    const Vec3& a = box.axis[i];
    extent += Vec3(std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)) * box.half[i];
  }
  min = box.center - extent;
  max = box.center + extent;
}

bool RayOrientedBox(const Vec3& origin, const Vec3& unit_dir, float max_distance, const OrientedBox& box,
                    float& distance, Vec3& normal) {
  const Vec3 offset = origin - box.center;
  float t_enter = -kInfinity;
  float t_exit = kInfinity;
  int enter_axis = -1;
  float enter_sign = 1.0f;
  for (int i = 0; i < 3; ++i) {
    const float o = glm::dot(offset, box.axis[i]);
    const float v = glm::dot(unit_dir, box.axis[i]);
    const float h = box.half[i];
    if (std::fabs(v) < kParallelEpsilon) {
      if (std::fabs(o) > h) return false;
      continue;
    }
    const float inv = 1.0f / v;
    const float t1 = (-h - o) * inv;
    const float t2 = (h - o) * inv;
    const float near_t = t1 < t2 ? t1 : t2;
    const float far_t = t1 < t2 ? t2 : t1;
    if (near_t > t_enter) {
      t_enter = near_t;
      enter_axis = i;
      // Moving along +axis the ray comes in through the face whose normal is -axis.
      enter_sign = v > 0.0f ? -1.0f : 1.0f;
    }
    if (far_t < t_exit) t_exit = far_t;
    if (t_enter > t_exit) return false;
  }
  if (enter_axis < 0 || t_enter < 0.0f || t_enter > max_distance) return false;
  distance = t_enter;
  normal = box.axis[enter_axis] * enter_sign;
  return true;
}

bool RayAabbSpan(const Vec3& origin, const Vec3& unit_dir, float max_distance, const Vec3& min, const Vec3& max,
                 float& t_enter, float& t_exit) {
  float enter = 0.0f;
  float exit = max_distance;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(unit_dir[i]) < kParallelEpsilon) {
      if (origin[i] < min[i] || origin[i] > max[i]) return false;
      continue;
    }
    const float inv = 1.0f / unit_dir[i];
    float t1 = (min[i] - origin[i]) * inv;
    float t2 = (max[i] - origin[i]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    enter = t1 > enter ? t1 : enter;
    exit = t2 < exit ? t2 : exit;
    if (enter > exit) return false;
  }
  t_enter = enter;
  t_exit = exit;
  return true;
}

bool OrientedBoxesOverlap(const OrientedBox& a, const OrientedBox& b) {
  // Separating axis test: the three face axes of each box and the nine edge-pair axes, with the
  // second box expressed in the first one's frame.
  float r[3][3];
  float abs_r[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(a.axis[i], b.axis[j]);
      abs_r[i][j] = std::fabs(r[i][j]) + kAxisEpsilon;
    }
  }
  const Vec3 d = b.center - a.center;
  const float t[3] = {glm::dot(d, a.axis[0]), glm::dot(d, a.axis[1]), glm::dot(d, a.axis[2])};
  const Vec3& ha = a.half;
  const Vec3& hb = b.half;

  for (int i = 0; i < 3; ++i) {
    const float ra = ha[i];
    const float rb = hb[0] * abs_r[i][0] + hb[1] * abs_r[i][1] + hb[2] * abs_r[i][2];
    if (std::fabs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ha[0] * abs_r[0][j] + ha[1] * abs_r[1][j] + ha[2] * abs_r[2][j];
    const float rb = hb[j];
    if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + rb) return false;
  }
  // Axis a_i x b_j, for i, j in 0..2; (i1, i2) and (j1, j2) are the other two indices.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = ha[i1] * abs_r[i2][j] + ha[i2] * abs_r[i1][j];
      const float rb = hb[j1] * abs_r[i][j2] + hb[j2] * abs_r[i][j1];
      const float dist = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
      if (dist > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace engine
