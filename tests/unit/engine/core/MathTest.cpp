// The rotation helpers take shortcuts (no sine for a turn of zero, only the heading when only the
// heading is wanted, a length reused); a race is the same only if they give the very same bits as
// the plain formulas, which these cases compare them with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Math.hpp"

namespace {

using engine::Quat;
using engine::Vec3;

bool SameBits(const Quat& a, const Quat& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// QuatFromEuler as angleAxis products on every axis.
Quat PlainFromEuler(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, Vec3(0.0f, 1.0f, 0.0f)) * glm::angleAxis(r.x, Vec3(1.0f, 0.0f, 0.0f)) *
         glm::angleAxis(r.z, Vec3(0.0f, 0.0f, 1.0f));
}

const std::vector<float> kAngles = {0.0f, -0.0f, 1e-30f, -1e-30f, 0.5f, 90.0f, -45.0f, 180.0f, 271.3f, 359.999f};

}  // namespace

TEST(Math, RotationsFromAnglesAreBitForBitThoseOfThePlainFormula) {
  for (float x : kAngles) {
    for (float y : kAngles) {
      for (float z : {0.0f, -0.0f, 33.0f}) {
        const Vec3 e(x, y, z);
        EXPECT_TRUE(SameBits(engine::QuatFromEuler(e), PlainFromEuler(e))) << x << " " << y << " " << z;
      }
    }
  }
}

TEST(Math, TheHeadingAloneIsBitForBitTheHeadingOfTheEulerAngles) {
  for (float x : kAngles) {
    for (float y : kAngles) {
      // Pitched up to straight up and down too, where the heading is read another way.
      for (float pitch : {x, 90.0f, -90.0f}) {
        const Quat q = PlainFromEuler(Vec3(pitch, y, 12.0f));
        const float yaw = engine::YawFromQuat(q);
        const float from_euler = engine::EulerFromQuat(q).y;
        EXPECT_EQ(std::memcmp(&yaw, &from_euler, sizeof yaw), 0) << pitch << " " << y;
      }
    }
  }
}

TEST(Math, ALookRotationIsBitForBitThePlainOne) {
  auto plain = [](const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return engine::QuatIdentity();
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0.0f, 0.0f, 1.0f), f);
    if (glm::length(r) < 1e-6f) r = Vec3(1.0f, 0.0f, 0.0f);
    r = glm::normalize(r);
    glm::mat3 m;
    m[0] = r;
    m[1] = glm::cross(f, r);
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
  };
  const Vec3 up(0.0f, 1.0f, 0.0f);
  // Level and tilted headings, straight up and down (the fallback axes), and none at all.
  const std::vector<Vec3> directions = {{0.0f, 0.0f, 1.0f},   {0.3f, 0.0f, -0.9f}, {-0.71f, 0.02f, 0.7f},
                                        {120.0f, 3.0f, 7.0f}, {0.0f, 1.0f, 0.0f},  {0.0f, -2.0f, 0.0f},
                                        {1e-7f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f}};
  for (const Vec3& d : directions) {
    EXPECT_TRUE(SameBits(engine::QuatLookRotation(d, up), plain(d, up))) << d.x << " " << d.y << " " << d.z;
    EXPECT_TRUE(SameBits(engine::QuatLookRotation(d, Vec3(0.0f, 0.0f, 1.0f)), plain(d, Vec3(0.0f, 0.0f, 1.0f))));
  }
}
