// The body drift's quaternion arithmetic runs with the four components side by side; a race is the same
// only if every result is bit for bit glm's, signed zeros included (a heading turn has exact zeros
// in x and z, and the sign of a zero decides the sign of later sums). These compare them over
// rotations that matter (the identity, headings, tilts, opposite and nearly equal pairs, zeros of
// either sign) and a seeded spread of arbitrary ones.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/QuatLanes.hpp"

namespace {

using engine::Quat;
using engine::Vec3;

std::string Text(const Quat& q) {
  std::ostringstream o;
  o.precision(9);
  o << "(" << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ")";
  return o.str();
}
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

std::vector<Quat> Rotations() {
  std::vector<Quat> q = {
      Quat(1.0f, 0.0f, 0.0f, 0.0f),
      Quat(1.0f, -0.0f, 0.0f, -0.0f),
      Quat(-0.0f, 0.0f, 1.0f, 0.0f),
      Quat(0.0f, -0.0f, -1.0f, -0.0f),
      Quat(0.9238795f, 0.0f, 0.3826834f, 0.0f),  // a heading, zeros as the turn gives them
      Quat(0.9238795f, 0.0f, -0.3826834f, 0.0f),
      glm::angleAxis(glm::radians(-12.5f), Vec3(0.0f, 1.0f, 0.0f)),
      glm::angleAxis(glm::radians(3.0f), glm::normalize(Vec3(0.2f, 0.1f, 0.97f))),  // a banked road
      glm::angleAxis(glm::radians(179.9f), glm::normalize(Vec3(0.0f, 1.0f, 1e-4f))),
      Quat(0.5f, 0.5f, -0.5f, 0.5f),
      Quat(1e-20f, 3e-21f, -1.0f, 1e-30f),
      Quat(2.0f, -3.0f, 0.25f, 7.5f),  // not of unit length
  };
  std::mt19937 azar(12345);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  for (int i = 0; i < 200; ++i) q.push_back(Quat(u(azar), u(azar), u(azar), u(azar)));
  return q;
}

}  // namespace

TEST(QuatLanes, ProductsAreBitForBitGlms) {
  const std::vector<Quat> qs = Rotations();
  for (const Quat& p : qs) {
    for (const Quat& q : qs) {
      ASSERT_TRUE(SameBits(engine::QuatMul(p, q), p * q)) << Text(p) << " * " << Text(q);
    }
  }
}

TEST(QuatLanes, TheBlendAndItsNormalisationAreBitForBitGlms) {
  const std::vector<Quat> qs = Rotations();
  // Shares of the blend a frame gives (dt times a rate, clamped to [0, 1]) and its ends.
  const float shares[] = {0.0f, 0.025f, 1.0f / 60.0f * 1.5f, 0.5f, 1.0f};
  std::vector<std::pair<Quat, Quat>> pairs;
  for (std::size_t i = 0; i + 1 < qs.size(); ++i) pairs.emplace_back(qs[i], qs[i + 1]);
  for (const Quat& q : qs) {
    pairs.emplace_back(q, q);                                                 // the same: the straight mix
    pairs.emplace_back(q, -q);                                                // opposite signs: the short way
    pairs.emplace_back(q, glm::normalize(Quat(q.w, q.x, q.y + 1e-4f, q.z)));  // nearly the same
  }
  for (const auto& [x, y] : pairs) {
    EXPECT_TRUE(SameBits(engine::QuatDot(x, y), glm::dot(x, y)));
    for (float a : shares) {
      const Quat s = engine::QuatSlerp(x, y, a);
      ASSERT_TRUE(SameBits(s, glm::slerp(x, y, a))) << Text(x) << " " << Text(y) << " " << a;
      ASSERT_TRUE(SameBits(engine::QuatNormalize(s), glm::normalize(glm::slerp(x, y, a))));
    }
  }
  // Nothing to normalise: the identity, as glm gives it.
  EXPECT_TRUE(
      SameBits(engine::QuatNormalize(Quat(0.0f, 0.0f, -0.0f, 0.0f)), glm::normalize(Quat(0.0f, 0.0f, -0.0f, 0.0f))));
}
