// The shape tests under the colliders, without a scene: box against box (what decides a contact
// between two cars' volumes) and a ray against a box.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Geometry.hpp"

namespace {

using engine::OrientedBox;
using engine::Quat;
using engine::Vec3;

constexpr float kSqrt2 = 1.41421356f;
constexpr float kQuarterTurn = 0.78539816f;  // 45 degrees, radians

OrientedBox Box(const Vec3& center, const Quat& rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f),
                const Vec3& half = Vec3(1.0f)) {
  OrientedBox b;
  b.center = center;
  b.axis[0] = rotation * Vec3(1.0f, 0.0f, 0.0f);
  b.axis[1] = rotation * Vec3(0.0f, 1.0f, 0.0f);
  b.axis[2] = rotation * Vec3(0.0f, 0.0f, 1.0f);
  b.half = half;
  return b;
}

Quat About(const Vec3& axis, float radians) { return glm::angleAxis(radians, axis); }

struct OverlapCase {
  const char* what;
  OrientedBox a;
  OrientedBox b;
  bool overlap;
};

TEST(OrientedBoxes, OverlapDecidedByEveryKindOfSeparatingAxis) {
  const Vec3 x(1.0f, 0.0f, 0.0f);
  const Vec3 y(0.0f, 1.0f, 0.0f);
  const Vec3 z(0.0f, 0.0f, 1.0f);
  // A turned 45 degrees about z has a top edge along z at height sqrt2; B turned 45 degrees about
  // x has a bottom edge along x. Stacked, only the cross product of the two edges (y) can
  // separate them: every face axis sees them overlapping.
  const OrientedBox edge_a = Box(Vec3(0.0f), About(z, kQuarterTurn));
  auto edge_b = [&](float gap) { return Box(Vec3(0.0f, 2.0f * kSqrt2 + gap, 0.0f), About(x, kQuarterTurn)); };
  const OverlapCase cases[] = {
      {"same place", Box(Vec3(0.0f)), Box(Vec3(0.0f)), true},
      {"apart along x", Box(Vec3(0.0f)), Box(Vec3(2.1f, 0.0f, 0.0f)), false},
      {"faces touching", Box(Vec3(0.0f)), Box(Vec3(2.0f, 0.0f, 0.0f)), true},
      {"apart along z, offset in y", Box(Vec3(0.0f)), Box(Vec3(0.0f, 1.5f, 2.2f)), false},
      {"corner of a turned box reaches in", Box(Vec3(0.0f)), Box(Vec3(2.3f, 0.0f, 0.0f), About(y, kQuarterTurn)), true},
      {"turned box short of the face", Box(Vec3(0.0f)), Box(Vec3(2.5f, 0.0f, 0.0f), About(y, kQuarterTurn)), false},
      // Bounding boxes overlap here, the boxes do not: B's corner region is cut away by its turn.
      {"bounds overlap, boxes do not", Box(Vec3(0.0f)), Box(Vec3(2.2f, 0.0f, 2.2f), About(y, kQuarterTurn)), false},
      {"edges crossing with a gap", edge_a, edge_b(0.1f), false},
      {"edges crossing, interpenetrating", edge_a, edge_b(-0.1f), true},
      {"long thin box through a cube", Box(Vec3(0.0f)), Box(Vec3(0.0f), About(y, 0.3f), Vec3(10.0f, 0.1f, 0.1f)), true},
  };
  for (const OverlapCase& c : cases) {
    EXPECT_EQ(engine::OrientedBoxesOverlap(c.a, c.b), c.overlap) << c.what;
    EXPECT_EQ(engine::OrientedBoxesOverlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
  }
}

TEST(OrientedBoxes, RayEntersThroughTheFaceItMeets) {
  const Vec3 y(0.0f, 1.0f, 0.0f);
  const OrientedBox cube = Box(Vec3(0.0f));
  const OrientedBox diamond = Box(Vec3(0.0f), About(y, kQuarterTurn));  // |x| + |z| <= sqrt2 seen from above
  struct RayCase {
    const char* what;
    OrientedBox box;
    Vec3 origin;
    Vec3 dir;
    float max;
    bool hit;
    float distance;
    Vec3 normal;
  };
  const Vec3 px(1.0f, 0.0f, 0.0f);
  const Vec3 down(0.0f, -1.0f, 0.0f);
  const RayCase cases[] = {
      {"straight at a face", cube, Vec3(-5.0f, 0.0f, 0.0f), px, 100.0f, true, 4.0f, Vec3(-1.0f, 0.0f, 0.0f)},
      {"down onto the top", cube, Vec3(0.3f, 5.0f, -0.4f), down, 100.0f, true, 4.0f, Vec3(0.0f, 1.0f, 0.0f)},
      {"short of it", cube, Vec3(-5.0f, 0.0f, 0.0f), px, 3.9f, false, 0.0f, Vec3(0.0f)},
      {"pointing away", cube, Vec3(-5.0f, 0.0f, 0.0f), -px, 100.0f, false, 0.0f, Vec3(0.0f)},
      {"passing beside", cube, Vec3(-5.0f, 1.01f, 0.0f), px, 100.0f, false, 0.0f, Vec3(0.0f)},
      {"from inside", cube, Vec3(0.2f, 0.0f, 0.0f), px, 100.0f, false, 0.0f, Vec3(0.0f)},
      {"turned box, slanted face", diamond, Vec3(-5.0f, 0.0f, 0.5f), px, 100.0f, true, 5.0f - (kSqrt2 - 0.5f),
       Vec3(-1.0f, 0.0f, 1.0f) / kSqrt2},
      {"turned box, beyond the unturned width", diamond, Vec3(-5.0f, 0.0f, 1.2f), px, 100.0f, true,
       5.0f - (kSqrt2 - 1.2f), Vec3(-1.0f, 0.0f, 1.0f) / kSqrt2},
      {"turned box, outside its corner", diamond, Vec3(-5.0f, 0.0f, 1.45f), px, 100.0f, false, 0.0f, Vec3(0.0f)},
  };
  for (const RayCase& c : cases) {
    float distance = -1.0f;
    Vec3 normal(0.0f);
    const bool hit = engine::RayOrientedBox(c.origin, c.dir, c.max, c.box, distance, normal);
    ASSERT_EQ(hit, c.hit) << c.what;
    if (!hit) continue;
    EXPECT_NEAR(distance, c.distance, 1e-4f) << c.what;
    EXPECT_NEAR(glm::distance(normal, c.normal), 0.0f, 1e-4f) << c.what;
  }
}

}  // namespace
