#include "engine/core/Math.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// The turn of `radians` about a unit axis. A turn of +0 is the identity exactly as angleAxis
// would give it (cos 0 = 1, sin +0 = +0), without the sine and cosine: most rotations set from
// angles turn about one axis only (a car's heading).
Quat Turn(float radians, const Vec3& axis) {
  if (radians == 0.0f && !std::signbit(radians)) return QuatIdentity();
  return glm::angleAxis(radians, axis);
}

// +0 exactly: the angle that Turn gives the identity for.
bool IsPlusZero(float f) { return std::bit_cast<std::uint32_t>(f) == 0u; }

float WrapDegrees(float radians) {
  // fmod gives back an angle of less than a turn exactly as it is: only a larger one needs it.
  float w = glm::degrees(radians);
  if (!(std::fabs(w) < 360.0f)) w = std::fmod(w, 360.0f);
  if (w < 0.0f) w += 360.0f;
  if (w >= 360.0f) w -= 360.0f;
  return w;
}

// The heading of a rotation matrix, radians; `sx` is the sine of its pitch (see EulerFromQuat).
float Yaw(const glm::mat3& m, float sx) {
  return std::fabs(sx) < 0.99999f ? std::atan2(m[2][0], m[2][2]) : std::atan2(-m[0][2], m[0][0]);
}

}  // namespace

Quat QuatFromEuler(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qy = Turn(r.y, Vec3(0.0f, 1.0f, 0.0f));
  // A heading alone (a car's, every frame): the products with the identity would give back qy
  // itself, whatever the sign of its cosine, as long as its sine is not negative (then they would
  // turn its zero components' signs).
  if (IsPlusZero(r.x) && IsPlusZero(r.z) && !std::signbit(qy.y) && !std::isnan(qy.w)) return qy;
  return qy * Turn(r.x, Vec3(1.0f, 0.0f, 0.0f)) * Turn(r.z, Vec3(0.0f, 0.0f, 1.0f));
}

Vec3 EulerFromQuat(const Quat& q) {
  // Inverse of Y * X * Z.
  const glm::mat3 m = glm::mat3_cast(q);
  const float sx = -m[2][1];
  float x, z;
  if (std::fabs(sx) < 0.99999f) {
    x = std::asin(sx);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    z = 0.0f;
  }
  return {WrapDegrees(x), WrapDegrees(Yaw(m, sx)), WrapDegrees(z)};
}

float YawFromQuat(const Quat& q) {
  const glm::mat3 m = glm::mat3_cast(q);
  return WrapDegrees(Yaw(m, -m[2][1]));
}

Quat QuatLookRotation(const Vec3& forward, const Vec3& up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return QuatIdentity();
  const Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  float r_len = glm::length(r);
  if (r_len < 1e-6f) {
    r = glm::cross(Vec3(0.0f, 0.0f, 1.0f), f);
    r_len = glm::length(r);
  }
  if (r_len < 1e-6f) {
    r = Vec3(1.0f, 0.0f, 0.0f);
    r_len = 1.0f;
  }
  // What glm::normalize(r) gives (r times the inverse of its length), with the length reused.
  r = r * (1.0f / r_len);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m;
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace engine
