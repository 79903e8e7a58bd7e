// Ray casts through the engine's physics world: the ground ray of a car onto the road (layer 6),
// the probe for the car ahead (layer 8), layer masks, trigger volumes and inactive objects.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Geometry.hpp"
#include "engine/physics/TriangleGrid.hpp"
#include "tests/unit/engine/physics/PhysicsFixture.hpp"

namespace {

using engine::LayerBit;
using engine::RaycastHit;
using engine::Vec3;
using physics_test::kCarLayer;
using physics_test::kRoadLayer;

constexpr float kTolerance = 1e-4f;
const Vec3 kDown(0.0f, -1.0f, 0.0f);

void ExpectNear(const Vec3& got, const Vec3& want, const char* what) {
  EXPECT_NEAR(glm::distance(got, want), 0.0f, kTolerance)
      << what << ": got (" << got.x << ", " << got.y << ", " << got.z << ")";
}

class Raycast : public physics_test::PhysicsFixture {};

TEST_F(Raycast, LayerMaskPicksRoadOrCarAndTheNearestOfBothWins) {
  engine::Object& road = Make("Road", kRoadLayer, Vec3(0.0f));
  AddMesh(road, physics_test::Quad(50.0f));
  engine::Object& car = Make("Car", kCarLayer, Vec3(0.0f, 2.0f, 0.0f));
  AddBox(car, Vec3(2.0f, 1.0f, 4.0f));

  struct Case {
    const char* what;
    Vec3 origin;
    Vec3 direction;
    float max;
    engine::LayerMask mask;
    engine::Object* expect;
    Vec3 point;
  };
  const engine::LayerMask both = LayerBit(kRoadLayer) | LayerBit(kCarLayer);
  const Case cases[] = {
      {"road mask, over the car", Vec3(0.0f, 10.0f, 0.0f), kDown, 100.0f, LayerBit(kRoadLayer), &road, Vec3(0.0f)},
      {"car mask", Vec3(0.0f, 10.0f, 0.0f), kDown, 100.0f, LayerBit(kCarLayer), &car, Vec3(0.0f, 2.5f, 0.0f)},
      {"both: the car is nearer", Vec3(0.0f, 10.0f, 0.0f), kDown, 100.0f, both, &car, Vec3(0.0f, 2.5f, 0.0f)},
      {"both, beside the car", Vec3(10.0f, 10.0f, 0.0f), kDown, 100.0f, both, &road, Vec3(10.0f, 0.0f, 0.0f)},
      {"long direction vector", Vec3(0.0f, 10.0f, 0.0f), Vec3(0.0f, -40.0f, 0.0f), 100.0f, both, &car,
       Vec3(0.0f, 2.5f, 0.0f)},
      {"road just within reach", Vec3(10.0f, 10.0f, 0.0f), kDown, 10.01f, both, &road, Vec3(10.0f, 0.0f, 0.0f)},
      {"road just out of reach", Vec3(10.0f, 10.0f, 0.0f), kDown, 9.99f, both, nullptr, Vec3(0.0f)},
      {"car out of reach, road masked off", Vec3(0.0f, 10.0f, 0.0f), kDown, 7.4f, LayerBit(kCarLayer), nullptr,
       Vec3(0.0f)},
      {"layer with nothing on it", Vec3(0.0f, 10.0f, 0.0f), kDown, 100.0f, LayerBit(3), nullptr, Vec3(0.0f)},
      {"pointing up", Vec3(0.0f, 10.0f, 0.0f), -kDown, 100.0f, both, nullptr, Vec3(0.0f)},
      {"zero direction", Vec3(0.0f, 10.0f, 0.0f), Vec3(0.0f), 100.0f, both, nullptr, Vec3(0.0f)},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    hit.object = &road;  // a miss must not leave an old answer behind
    const bool found = physics().Raycast(c.origin, c.direction, c.max, c.mask, hit);
    EXPECT_EQ(found, c.expect != nullptr) << c.what;
    EXPECT_EQ(hit.object, c.expect) << c.what;
    if (!found) continue;
    ExpectNear(hit.point, c.point, c.what);
    ExpectNear(hit.normal, Vec3(0.0f, 1.0f, 0.0f), c.what);
    EXPECT_NEAR(hit.distance, glm::distance(c.origin, c.point), kTolerance) << c.what;
    EXPECT_EQ(&hit.collider->object(), c.expect) << c.what;
  }
}

TEST_F(Raycast, TiltedRoadGivesPointAndNormalOnTheSideOfTheRay) {
  // A flat local triangle on an object raised by 1 and pitched so that the world surface is
  // y = 1 + z / 2: the bake must apply the object's pose.
  engine::Object& ramp = Make("Ramp", kRoadLayer, Vec3(0.0f, 1.0f, 0.0f));
  ramp.transform().SetRotation(glm::angleAxis(-std::atan(0.5f), Vec3(1.0f, 0.0f, 0.0f)));
  physics_test::Surface tri;
  tri.vertices = {{-20.0f, 0.0f, -20.0f}, {20.0f, 0.0f, -20.0f}, {0.0f, 0.0f, 20.0f}};
  tri.indices = {0, 2, 1};
  AddMesh(ramp, tri);

  const Vec3 up_normal = glm::normalize(Vec3(0.0f, 1.0f, -0.5f));
  const Vec3 surface_point(1.0f, 2.0f, 2.0f);
  struct Case {
    const char* what;
    Vec3 origin;
    Vec3 normal;
  };
  const Case cases[] = {
      {"from above", Vec3(1.0f, 20.0f, 2.0f), up_normal},
      {"from below", Vec3(1.0f, -20.0f, 2.0f), -up_normal},
      {"slanted from above", surface_point + Vec3(-3.0f, 7.0f, 4.0f), up_normal},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(c.origin, surface_point - c.origin, 100.0f, LayerBit(kRoadLayer), hit)) << c.what;
    ExpectNear(hit.point, surface_point, c.what);
    ExpectNear(hit.normal, c.normal, c.what);
    EXPECT_NEAR(hit.distance, glm::distance(c.origin, surface_point), kTolerance) << c.what;
    EXPECT_EQ(hit.object, &ramp);
  }
  RaycastHit hit;
  EXPECT_FALSE(physics().Raycast(Vec3(1.0f, 20.0f, 2.0f), kDown, 17.9f, LayerBit(kRoadLayer), hit));
  EXPECT_TRUE(physics().Raycast(Vec3(1.0f, 20.0f, 2.0f), kDown, 18.1f, LayerBit(kRoadLayer), hit));
}

TEST_F(Raycast, BoxFollowsItsObjectsTurnPositionAndScale) {
  engine::Object& car = Make("Car", kCarLayer, Vec3(0.0f));
  car.transform().SetEulerAngles(Vec3(0.0f, 45.0f, 0.0f));
  AddBox(car, Vec3(2.0f));
  constexpr float kSqrt2 = 1.41421356f;
  const Vec3 east(1.0f, 0.0f, 0.0f);
  const engine::LayerMask cars = LayerBit(kCarLayer);

  // Seen from above the turned box is the diamond |x| + |z| <= sqrt2.
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast(Vec3(-5.0f, 0.0f, 1.2f), east, 100.0f, cars, hit));
  ExpectNear(hit.point, Vec3(-(kSqrt2 - 1.2f), 0.0f, 1.2f), "diamond edge");
  ExpectNear(hit.normal, Vec3(-1.0f, 0.0f, 1.0f) / kSqrt2, "diamond edge");
  EXPECT_FALSE(physics().Raycast(Vec3(-5.0f, 0.0f, 1.45f), east, 100.0f, cars, hit));

  // The pose is read at each query: a car that moved is found where it is now.
  car.transform().SetPosition(Vec3(0.0f, 0.0f, 10.0f));
  EXPECT_FALSE(physics().Raycast(Vec3(-5.0f, 0.0f, 1.2f), east, 100.0f, cars, hit));
  ASSERT_TRUE(physics().Raycast(Vec3(-5.0f, 0.0f, 11.2f), east, 100.0f, cars, hit));
  ExpectNear(hit.point, Vec3(-(kSqrt2 - 1.2f), 0.0f, 11.2f), "moved");
  car.transform().SetLocalScale(Vec3(2.0f));
  ASSERT_TRUE(physics().Raycast(Vec3(-5.0f, 0.0f, 11.2f), east, 100.0f, cars, hit));
  ExpectNear(hit.point, Vec3(-(2.0f * kSqrt2 - 1.2f), 0.0f, 11.2f), "scaled");
}

TEST_F(Raycast, TriggersAreSkippedUnlessAskedFor) {
  engine::Object& road = Make("Road", kRoadLayer, Vec3(0.0f));
  AddMesh(road, physics_test::Quad(50.0f));
  engine::Object& gate = Make("PitGate", kRoadLayer, Vec3(0.0f, 2.0f, 0.0f));
  AddBox(gate, Vec3(10.0f, 4.0f, 1.0f), /*trigger=*/true);

  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast(Vec3(0.0f, 10.0f, 0.0f), kDown, 100.0f, engine::kAllLayers, hit));
  EXPECT_EQ(hit.object, &road);
  ASSERT_TRUE(physics().Raycast(Vec3(0.0f, 10.0f, 0.0f), kDown, 100.0f, engine::kAllLayers, hit,
                                engine::QueryTriggers::Collide));
  EXPECT_EQ(hit.object, &gate);
  EXPECT_NEAR(hit.point.y, 4.0f, kTolerance);
}

TEST_F(Raycast, CollidersOfInactiveObjectsOrDisabledAreNotHit) {
  engine::Object& road = Make("Road", kRoadLayer, Vec3(0.0f));
  auto& road_mesh = AddMesh(road, physics_test::Quad(50.0f));
  engine::Object& holder = Make("Cars", 0, Vec3(0.0f));
  engine::Object& car = Make("Car", kCarLayer, Vec3(0.0f, 2.0f, 0.0f), &holder.transform());
  auto& body = AddBox(car, Vec3(2.0f, 1.0f, 4.0f));
  const Vec3 above(0.0f, 10.0f, 0.0f);
  auto hit_object = [&]() -> engine::Object* {
    RaycastHit hit;
    return physics().Raycast(above, kDown, 100.0f, engine::kAllLayers, hit) ? hit.object : nullptr;
  };

  ASSERT_EQ(hit_object(), &car);
  holder.SetActive(false);  // the car is inactive through its parent
  EXPECT_EQ(hit_object(), &road);
  holder.SetActive(true);
  EXPECT_EQ(hit_object(), &car);
  body.SetEnabled(false);
  EXPECT_EQ(hit_object(), &road);
  road_mesh.SetEnabled(false);
  EXPECT_EQ(hit_object(), nullptr);
  body.SetEnabled(true);
  scene().Destroy(car);
  Step();
  EXPECT_EQ(hit_object(), nullptr);
}

TEST_F(Raycast, RoadIsBakedAgainWhereItIsWhenReenabled) {
  engine::Object& road = Make("Road", kRoadLayer, Vec3(0.0f));
  AddMesh(road, physics_test::Quad(5.0f));
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast(Vec3(0.0f, 10.0f, 0.0f), kDown, 100.0f, LayerBit(kRoadLayer), hit));
  road.SetActive(false);
  road.transform().SetPosition(Vec3(100.0f, 3.0f, 0.0f));
  road.SetActive(true);
  EXPECT_FALSE(physics().Raycast(Vec3(0.0f, 10.0f, 0.0f), kDown, 100.0f, LayerBit(kRoadLayer), hit));
  ASSERT_TRUE(physics().Raycast(Vec3(100.0f, 10.0f, 0.0f), kDown, 100.0f, LayerBit(kRoadLayer), hit));
  EXPECT_NEAR(hit.point.y, 3.0f, kTolerance);
}

// A point of a random triangle of the surface: inside it, on an edge for every third `i`, on a
// vertex for every ninth.
Vec3 PointOnSurface(const physics_test::Surface& s, std::mt19937& rng, int i) {
  std::uniform_int_distribution<std::size_t> pick(0, s.indices.size() / 3 - 1);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const std::size_t k = 3 * pick(rng);
  const Vec3& a = s.vertices[s.indices[k]];
  const Vec3& b = s.vertices[s.indices[k + 1]];
  const Vec3& c = s.vertices[s.indices[k + 2]];
  float u = unit(rng);
  float v = unit(rng);
  if (i % 3 == 1) v = 0.0f;
  if (i % 9 == 2) u = v = 0.0f;
  if (u + v > 1.0f) {
    u = 1.0f - u;
    v = 1.0f - v;
  }
  return a + u * (b - a) + v * (c - a);
}

// The grid must give exactly the nearest triangle that testing every triangle would, for rays in
// every direction: down (one cell), grazing along the road (many cells), from outside its bounds.
TEST(TriangleGrid, FindsTheSameNearestTriangleAsTestingThemAll) {
  const physics_test::Surface road = physics_test::RingRoad(300, 6, 120.0f, 16.0f, /*swell=*/4.0f);
  engine::TriangleGrid grid;
  ASSERT_EQ(grid.Build(road.vertices, road.indices), 0u);
  ASSERT_EQ(grid.triangleCount(), road.indices.size() / 3);

  auto brute_force = [&](const Vec3& o, const Vec3& d, float max, float& best) {
    bool found = false;
    best = max;
    for (std::size_t i = 0; i + 2 < road.indices.size(); i += 3) {
      const Vec3& v0 = road.vertices[road.indices[i]];
      float t = 0.0f;
      if (engine::RayTriangle(o, d, best, v0, road.vertices[road.indices[i + 1]] - v0,
                              road.vertices[road.indices[i + 2]] - v0, t)) {
        best = t;
        found = true;
      }
    }
    return found;
  };

  std::mt19937 rng(7);
  std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
  std::uniform_real_distribution<float> radius(95.0f, 145.0f);  // the road spans 112..128
  std::uniform_real_distribution<float> height(-10.0f, 20.0f);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  int hits[3] = {0, 0, 0};  // by kind of ray
  for (int i = 0; i < 1500; ++i) {
    const float a = angle(rng);
    const float r = radius(rng);
    const Vec3 origin(r * std::cos(a), height(rng), r * std::sin(a));
    // Aimed near some point of the ring (on the road or off it), to get hits as well as misses.
    const float ta = angle(rng);
    const float tr = radius(rng);
    const Vec3 aim = Vec3(tr * std::cos(ta), height(rng) * 0.3f, tr * std::sin(ta)) - origin;
    Vec3 dir;
    switch (i % 3) {
      case 0:
        dir = kDown;
        break;
      case 1:
        dir = Vec3(aim.x, aim.y * 0.05f, aim.z);
        break;  // nearly level, across many cells
      default:
        dir = aim + Vec3(unit(rng), unit(rng), unit(rng));
        break;
    }
    if (glm::length(dir) < 1e-3f) continue;
    dir = glm::normalize(dir);
    const float max = (i % 7 == 0) ? std::numeric_limits<float>::infinity() : 400.0f;
    float want = 0.0f;
    float got = 0.0f;
    Vec3 normal(0.0f);
    const bool expected = brute_force(origin, dir, max, want);
    ASSERT_EQ(grid.Raycast(origin, dir, max, got, normal), expected) << "ray " << i;
    if (!expected) continue;
    ++hits[i % 3];
    EXPECT_NEAR(got, want, 1e-3f) << "ray " << i;
    EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);
  }
  for (int kind = 0; kind < 3; ++kind) EXPECT_GT(hits[kind], 20) << kind;  // each kind does reach the road
}

TEST(TriangleGrid, ALongTriangleMetLaterDoesNotHideANearerOneInALaterCell) {
  // A slope that a level ray meets at x = 8 is listed in every cell it spans, the one the ray
  // starts in too; a wall at x = 2 sits in a later cell and is nearer. Small floor tiles far
  // below keep the cells small.
  physics_test::Surface s;
  s.vertices = {{0.0f, -7.0f, -1.0f}, {0.0f, -7.0f, 3.0f}, {10.0f, 3.0f, 0.5f},  // slope y = x - 7
                {2.0f, 0.0f, -1.0f},  {2.0f, 3.0f, -1.0f}, {2.0f, 0.0f, 3.0f}};  // wall x = 2
  s.indices = {0, 1, 2, 3, 4, 5};
  for (int i = 0; i < 20; ++i) {
    for (int k = 0; k < 8; ++k) {
      const auto base = static_cast<std::uint32_t>(s.vertices.size());
      const Vec3 corner(0.5f * static_cast<float>(i), -20.0f, -1.0f + 0.5f * static_cast<float>(k));
      s.vertices.insert(s.vertices.end(), {corner, corner + Vec3(0.5f, 0.0f, 0.0f), corner + Vec3(0.0f, 0.0f, 0.5f)});
      s.indices.insert(s.indices.end(), {base, base + 1, base + 2});
    }
  }
  engine::TriangleGrid grid;
  grid.Build(s.vertices, s.indices);
  ASSERT_LT(grid.cellSize(), 1.0f);
  float distance = 0.0f;
  Vec3 normal(0.0f);
  ASSERT_TRUE(grid.Raycast(Vec3(0.2f, 1.0f, 0.5f), Vec3(1.0f, 0.0f, 0.0f), 100.0f, distance, normal));
  EXPECT_NEAR(distance, 1.8f, kTolerance);
  EXPECT_NEAR(std::fabs(normal.x), 1.0f, kTolerance);
}

TEST(TriangleGrid, BadTrianglesAreDroppedAndCellsStaySmallOnALongRoad) {
  physics_test::Surface s = physics_test::Quad(1.0f);
  s.vertices.push_back(s.vertices[0]);
  s.indices.insert(s.indices.end(), {0, 1, 9, 0, 1, 4, 2});  // out of range, zero area, incomplete
  engine::TriangleGrid small;
  EXPECT_EQ(small.Build(s.vertices, s.indices), 1u);
  EXPECT_EQ(small.triangleCount(), 2u);

  const physics_test::Surface ring = physics_test::RingRoad(5000, 5, 400.0f, 15.0f);
  engine::TriangleGrid grid;
  grid.Build(ring.vertices, ring.indices);
  EXPECT_EQ(grid.triangleCount(), 50000u);
  // What a ground ray tests at worst: a few dozen of the 50,000.
  EXPECT_LE(grid.maxTrianglesPerCell(), 32u);
}

}  // namespace

TEST_F(Raycast, RaysFollowALayerOrTriggerFlagChangedAfterTheColliderJoined) {
  engine::Object& road = Make("Road", kRoadLayer, Vec3(0.0f));
  AddMesh(road, physics_test::Quad(20.0f));
  engine::Object& car = Make("Car", kCarLayer, Vec3(0.0f, 1.0f, 10.0f));
  engine::BoxCollider& body = AddBox(car, Vec3(2.0f));
  const Vec3 behind(0.0f, 1.0f, 0.0f);
  const Vec3 ahead(0.0f, 0.0f, 1.0f);
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast(behind, ahead, 50.0f, LayerBit(kCarLayer), hit));
  EXPECT_EQ(hit.object, &car);

  car.SetLayer(3);
  EXPECT_FALSE(physics().Raycast(behind, ahead, 50.0f, LayerBit(kCarLayer), hit));
  ASSERT_TRUE(physics().Raycast(behind, ahead, 50.0f, LayerBit(3), hit));
  EXPECT_EQ(hit.object, &car);

  body.SetTrigger(true);
  EXPECT_FALSE(physics().Raycast(behind, ahead, 50.0f, LayerBit(3), hit));
  EXPECT_TRUE(physics().Raycast(behind, ahead, 50.0f, LayerBit(3), hit, engine::QueryTriggers::Collide));
  body.SetTrigger(false);
  EXPECT_TRUE(physics().Raycast(behind, ahead, 50.0f, LayerBit(3), hit));

  // The road moved to the car's old layer: a ground ray on the road layer finds nothing, one on
  // the new layer finds it; the box, now on the road layer, stops a ray down onto it.
  road.SetLayer(kCarLayer);
  EXPECT_FALSE(physics().Raycast(Vec3(5.0f, 50.0f, 0.0f), kDown, 100.0f, LayerBit(kRoadLayer), hit));
  EXPECT_TRUE(physics().Raycast(Vec3(5.0f, 50.0f, 0.0f), kDown, 100.0f, LayerBit(kCarLayer), hit));
  car.SetLayer(kRoadLayer);
  ASSERT_TRUE(physics().Raycast(Vec3(0.0f, 50.0f, 10.0f), kDown, 100.0f, LayerBit(kRoadLayer), hit));
  EXPECT_EQ(hit.object, &car);
  // A collider out of the world takes its layer along: none is left to find.
  car.SetActive(false);
  EXPECT_FALSE(physics().Raycast(Vec3(0.0f, 50.0f, 10.0f), kDown, 100.0f, LayerBit(kRoadLayer), hit));
  car.SetActive(true);
  EXPECT_TRUE(physics().Raycast(Vec3(0.0f, 50.0f, 10.0f), kDown, 100.0f, LayerBit(kRoadLayer), hit));
}

// A ray straight down takes a shortcut through the first step of every triangle's test; it must
// land on exactly the triangle, at exactly the distance and with exactly the normal that the full
// test gives, whatever the signs of the zeros in its direction, on the vertices and edges too.
TEST(TriangleGrid, ARayStraightDownGivesExactlyWhatTheFullTestGives) {
  const physics_test::Surface road = physics_test::RingRoad(200, 6, 120.0f, 16.0f, /*swell=*/4.0f);
  engine::TriangleGrid grid;
  ASSERT_EQ(grid.Build(road.vertices, road.indices), 0u);
  std::mt19937 rng(9);
  const Vec3 downs[] = {Vec3(0.0f, -1.0f, 0.0f), Vec3(-0.0f, -1.0f, -0.0f), Vec3(0.0f, -1.0f, -0.0f)};
  int hits = 0;
  for (int i = 0; i < 1200; ++i) {
    const Vec3 origin = PointOnSurface(road, rng, i) + Vec3(0.0f, 50.0f, 0.0f);
    const Vec3& dir = downs[i % 3];
    // The full test on every triangle, in order; a later one at the same distance wins, as in a
    // grid cell.
    float want = 100.0f;
    std::size_t winner = road.indices.size();
    for (std::size_t t = 0; t + 2 < road.indices.size(); t += 3) {
      const Vec3& v0 = road.vertices[road.indices[t]];
      float d = 0.0f;
      if (engine::RayTriangle(origin, dir, want, v0, road.vertices[road.indices[t + 1]] - v0,
                              road.vertices[road.indices[t + 2]] - v0, d)) {
        want = d;
        winner = t;
      }
    }
    float got = 0.0f;
    Vec3 normal(0.0f);
    const bool found = grid.Raycast(origin, dir, 100.0f, got, normal);
    ASSERT_EQ(found, winner < road.indices.size()) << "ray " << i;
    // The entry for rays known to point straight down gives the same answer.
    float got_down = 0.0f;
    Vec3 normal_down(0.0f);
    ASSERT_EQ(grid.RaycastDown(origin, dir, 100.0f, got_down, normal_down), found) << "ray " << i;
    if (!found) continue;
    EXPECT_EQ(got_down, got) << "ray " << i;
    EXPECT_EQ(normal_down, normal) << "ray " << i;
    ++hits;
    const Vec3& v0 = road.vertices[road.indices[winner]];
    const Vec3 want_normal =
        glm::normalize(glm::cross(road.vertices[road.indices[winner + 1]] - v0, road.vertices[road.indices[winner + 2]] - v0));
    EXPECT_EQ(got, want) << "ray " << i;
    EXPECT_EQ(normal, want_normal) << "ray " << i;
  }
  EXPECT_GT(hits, 1150);
  // Off the surface's bounds, or with the surface out of reach below, it finds nothing.
  float d = 0.0f;
  Vec3 n(0.0f);
  EXPECT_FALSE(grid.RaycastDown(Vec3(1000.0f, 50.0f, 0.0f), downs[0], 100.0f, d, n));
  EXPECT_FALSE(grid.RaycastDown(road.vertices[road.indices[0]] + Vec3(0.0f, 50.0f, 0.0f), downs[0], 10.0f, d, n));
}

// A ray straight down tests only the triangles its part of a grid cell lists, which must be all
// those of the cell that it could meet: exactly the answer of testing every triangle of the cell,
// bit for bit, alone or many at once. On triangles' edges and vertices, on the lines between the
// parts of cells, at the rim of the grid and just past it, off the road, with reaches that end
// in mid-air or are endless, on a road laid twice (the later triangle wins a tie), on one with
// a bridge over it, slivers and walls, and on one too vast for parts of cells.
TEST(TriangleGrid, ARayStraightDownFindsWhatEveryTriangleOfItsCellWouldGiveIt) {
  struct Case {
    const char* name;
    physics_test::Surface surface;
  };
  std::vector<Case> cases;
  cases.push_back({"a ring road with a swell", physics_test::RingRoad(300, 6, 120.0f, 16.0f, /*swell=*/4.0f)});
  {
    physics_test::Surface twice = physics_test::RingRoad(150, 4, 80.0f, 14.0f, /*swell=*/2.0f);
    const std::size_t n = twice.indices.size();
    for (std::size_t i = 0; i < n; i += 3) {
      twice.indices.insert(twice.indices.end(), {twice.indices[i], twice.indices[i + 2], twice.indices[i + 1]});
    }
    cases.push_back({"a ring road laid twice, wound both ways", twice});
  }
  {
    physics_test::Surface s = physics_test::RingRoad(120, 3, 60.0f, 12.0f);
    const auto add = [&s](const Vec3& a, const Vec3& b, const Vec3& c) {
      const auto base = static_cast<std::uint32_t>(s.vertices.size());
      s.vertices.insert(s.vertices.end(), {a, b, c});
      s.indices.insert(s.indices.end(), {base, base + 1, base + 2});
    };
    add({50.0f, 6.0f, -10.0f}, {70.0f, 6.0f, -10.0f}, {70.0f, 6.0f, 10.0f});  // a bridge deck
    add({50.0f, 6.0f, -10.0f}, {70.0f, 6.0f, 10.0f}, {50.0f, 6.0f, 10.0f});
    add({-70.0f, 1.0f, -3.0f}, {70.0f, 2.0f, 3.0f}, {70.0f, 2.0f, 3.05f});  // a long sliver across the field
    add({0.0f, 0.0f, 55.0f}, {0.0f, 5.0f, 55.0f}, {0.0f, 0.0f, 65.0f});      // a wall, edge-on to the rays
    add({10.0f, 0.0f, 55.0f}, {10.0f, 5.0f, 55.0f}, {10.001f, 0.0f, 65.0f});  // nearly one
    cases.push_back({"a road with a bridge, a sliver and walls", s});
  }
  // So many cells that the grid keeps them whole for these rays.
  cases.push_back({"a vast ring road", physics_test::RingRoad(5000, 5, 400.0f, 15.0f, /*swell=*/1.0f)});

  const Vec3 downs[] = {Vec3(0.0f, -1.0f, 0.0f), Vec3(-0.0f, -1.0f, -0.0f), Vec3(0.0f, -1.0f, -0.0f)};
  const float inf = std::numeric_limits<float>::infinity();
  const float reaches[] = {100.0f, 49.0f, 0.0f, inf};
  const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TriangleGrid grid;
    ASSERT_EQ(grid.Build(c.surface.vertices, c.surface.indices), 0u);
    const Vec3 lo = grid.boundsMin();
    const Vec3 hi = grid.boundsMax();

    std::mt19937 rng(21);
    std::vector<Vec3> origins;
    for (int i = 0; i < 1500; ++i) {
      Vec3 o = PointOnSurface(c.surface, rng, i) + Vec3(0.0f, 50.0f, 0.0f);
      // On a line between parts of cells, or a hair to either side of it.
      const float line = lo.x + std::round((o.x - lo.x) / (0.5f * grid.cellSize())) * 0.5f * grid.cellSize();
      if (i % 4 == 3) o.x = line;
      if (i % 8 == 7) o.x = std::nextafter(line, i % 16 == 7 ? inf : -inf);
      if (i % 5 == 4) o.z = lo.z + std::round((o.z - lo.z) / (0.5f * grid.cellSize())) * 0.5f * grid.cellSize();
      origins.push_back(o);
    }
    // The rim of the grid and just past it, off the road in the field, from below and from
    // infinitely high.
    for (float x : {lo.x, 0.5f * (lo.x + hi.x), hi.x, std::nextafter(lo.x, -inf), std::nextafter(hi.x, inf)}) {
      for (float z : {lo.z, 0.5f * (lo.z + hi.z), hi.z, std::nextafter(hi.z, inf)}) origins.emplace_back(x, 30.0f, z);
    }
    origins.emplace_back(0.0f, 50.0f, 0.0f);
    origins.push_back(origins.front() - Vec3(0.0f, 60.0f, 0.0f));
    origins.push_back(Vec3(origins[1].x, inf, origins[1].z));
    origins.push_back(Vec3(origins[2].x, std::numeric_limits<float>::quiet_NaN(), origins[2].z));

    int hits = 0;
    for (std::size_t r = 0; r < std::size(reaches); ++r) {
      const Vec3& dir = downs[r % 3];
      std::vector<engine::TriangleGrid::DownRay> many(origins.size());
      for (std::size_t i = 0; i < origins.size(); ++i) {
        many[i].origin = origins[i];
        many[i].max_distance = reaches[r];
      }
      // Cast in sevens too: the last of each seven's groups of four rays side by side is short.
      std::vector<engine::TriangleGrid::DownRay> sevens = many;
      grid.RaycastDownMany(many, dir);
      for (std::size_t at = 0; at < sevens.size(); at += 7) {
        grid.RaycastDownMany(std::span(sevens).subspan(at, std::min<std::size_t>(7, sevens.size() - at)), dir);
      }
      for (std::size_t i = 0; i < origins.size(); ++i) {
        float want = 0.0f;
        Vec3 want_normal(0.0f);
        const bool found = grid.RaycastDownWholeCell(origins[i], dir, reaches[r], want, want_normal);
        float got = 0.0f;
        Vec3 normal(0.0f);
        float general = 0.0f;
        Vec3 general_normal(0.0f);
        ASSERT_EQ(grid.RaycastDown(origins[i], dir, reaches[r], got, normal), found) << "ray " << i << ", reach " << r;
        ASSERT_EQ(grid.Raycast(origins[i], dir, reaches[r], general, general_normal), found) << "ray " << i;
        ASSERT_EQ(many[i].found, found) << "ray " << i << ", reach " << r;
        ASSERT_EQ(sevens[i].found, found) << "ray " << i << ", reach " << r;
        if (!found) continue;
        ++hits;
        for (const auto& [d, n] : {std::pair(got, normal), std::pair(general, general_normal),
                                   std::pair(many[i].distance, many[i].normal),
                                   std::pair(sevens[i].distance, sevens[i].normal)}) {
          EXPECT_EQ(bits(d), bits(want)) << "ray " << i << ", reach " << r;
          EXPECT_TRUE(bits(n.x) == bits(want_normal.x) && bits(n.y) == bits(want_normal.y) &&
                      bits(n.z) == bits(want_normal.z))
              << "ray " << i << ", reach " << r;
        }
      }
    }
    EXPECT_GT(hits, 2000);
  }
  // Where the road was laid twice, the copy wound the other way, listed later, wins every tie.
  engine::TriangleGrid twice;
  twice.Build(cases[1].surface.vertices, cases[1].surface.indices);
  const Vec3 on_road(80.0f, 50.0f, 0.5f);
  float d = 0.0f;
  Vec3 n(0.0f);
  ASSERT_TRUE(twice.RaycastDown(on_road, downs[0], 100.0f, d, n));
  EXPECT_LT(n.y, 0.0f);
}

// A ray that tests only the boxes a caller names must give, bit for bit, the hit that the whole
// world gives whenever no other box could be met: a pack of cars side by side and nose to tail,
// some overlapping exactly (a tie goes to the box that joined last), with triggers, a box on
// another layer and a disabled one among the names, in any order.
TEST_F(Raycast, AmongNamedBoxesGivesExactlyTheWholeWorldsHit) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> along(-30.0f, 30.0f);
  std::uniform_real_distribution<float> turn(-0.4f, 0.4f);
  std::vector<engine::BoxCollider*> boxes;
  for (int i = 0; i < 24; ++i) {
    engine::Object& o = Make("Box" + std::to_string(i), i == 5 ? 3 : kCarLayer,
                             Vec3(along(rng) * 0.2f, 0.5f, along(rng)));
    o.transform().SetEulerAngles(Vec3(0.0f, glm::degrees(turn(rng)), 0.0f));
    boxes.push_back(&AddBox(o, Vec3(2.0f, 1.4f, 4.6f), /*trigger=*/i % 4 == 3));
  }
  // Two boxes exactly where an earlier one is: a ray meets all three at the same distance.
  for (int copy = 0; copy < 2; ++copy) {
    engine::Object& o = Make("Copy" + std::to_string(copy), kCarLayer, boxes[0]->object().transform().position());
    o.transform().SetRotation(boxes[0]->object().transform().rotation());
    boxes.push_back(&AddBox(o, Vec3(2.0f, 1.4f, 4.6f)));
  }
  boxes[9]->SetEnabled(false);
  const auto same_hit = [](const RaycastHit& a, const RaycastHit& b) {
    return a.point == b.point && a.normal == b.normal && a.distance == b.distance && a.collider == b.collider &&
           a.object == b.object;
  };

  int hits = 0;
  std::vector<engine::BoxCollider*> named = boxes;
  for (int i = 0; i < 400; ++i) {
    const Vec3 origin(along(rng) * 0.25f, 0.5f + turn(rng), along(rng) * 1.5f);
    const Vec3 direction = i == 0 ? Vec3(0.0f, 0.0f, 1.0f) : Vec3(turn(rng), 0.05f * turn(rng), i % 2 ? 1.0f : -1.0f);
    RaycastHit whole;
    const bool found = physics().Raycast(origin, direction, 15.0f, LayerBit(kCarLayer), whole);
    std::shuffle(named.begin(), named.end(), rng);
    RaycastHit among;
    among.object = &boxes[1]->object();  // a miss must not leave an old answer behind
    ASSERT_EQ(physics().RaycastAmong(named, origin, direction, 15.0f, LayerBit(kCarLayer), among), found) << i;
    EXPECT_TRUE(same_hit(among, whole)) << "ray " << i;
    hits += found ? 1 : 0;
  }
  EXPECT_GT(hits, 40);

  // The tie: straight through the three boxes in one place, the last to join wins either way.
  const Vec3 start = boxes[0]->object().transform().position() - boxes[0]->object().transform().forward() * 10.0f;
  RaycastHit whole;
  ASSERT_TRUE(physics().Raycast(start, boxes[0]->object().transform().forward(), 15.0f, LayerBit(kCarLayer), whole));
  const std::vector<engine::BoxCollider*> three{boxes.back(), boxes[0], boxes[boxes.size() - 2]};
  RaycastHit among;
  ASSERT_TRUE(physics().RaycastAmong(three, start, boxes[0]->object().transform().forward(), 15.0f,
                                     LayerBit(kCarLayer), among));
  EXPECT_EQ(among.collider, boxes.back());
  EXPECT_TRUE(same_hit(among, whole));
  // Nothing named, nothing met; a zero direction meets nothing either.
  EXPECT_FALSE(physics().RaycastAmong({}, start, Vec3(0.0f, 0.0f, 1.0f), 15.0f, LayerBit(kCarLayer), among));
  EXPECT_FALSE(physics().RaycastAmong(three, start, Vec3(0.0f), 15.0f, LayerBit(kCarLayer), among));
}

// What a caller that leaves colliders out of its rays checks its promise against: the solid
// colliders (and boxes) on a layer, and a stamp that moves with every change of what a ray may meet
// other than a box's object moving.
TEST_F(Raycast, SolidCollidersOnALayerAndTheShapesStamp) {
  const engine::LayerMask cars = LayerBit(kCarLayer);
  EXPECT_EQ(physics().solidCollidersOn(cars), 0u);
  engine::Object& road = Make("Road", kRoadLayer, Vec3(0.0f));
  AddMesh(road, physics_test::Quad(20.0f));
  engine::Object& car = Make("Car", kCarLayer, Vec3(0.0f, 1.0f, 0.0f));
  engine::BoxCollider& body = AddBox(car, Vec3(2.0f));
  engine::Object& volume = Make("Volume", kCarLayer, Vec3(0.0f, 1.0f, 0.0f), &car.transform());
  engine::BoxCollider& contact = AddBox(volume, Vec3(2.2f), /*trigger=*/true);
  EXPECT_EQ(physics().solidCollidersOn(cars), 1u);
  EXPECT_EQ(physics().solidCollidersOn(cars | LayerBit(kRoadLayer)), 2u);

  struct Change {
    const char* what;
    std::function<void()> make;
    std::size_t solid_on_cars;
    std::size_t boxes_on_cars;
  };
  const Change changes[] = {
      {"the contact volume stops being a trigger", [&] { contact.SetTrigger(false); }, 2, 2},
      {"and becomes one again", [&] { contact.SetTrigger(true); }, 1, 1},
      {"the body grows", [&] { body.SetSize(Vec3(2.0f, 1.0f, 5.0f)); }, 1, 1},
      {"the body goes to another layer", [&] { car.SetLayer(3); }, 0, 0},
      {"and comes back", [&] { car.SetLayer(kCarLayer); }, 1, 1},
      {"the body is disabled", [&] { body.SetEnabled(false); }, 0, 0},
      {"and enabled", [&] { body.SetEnabled(true); }, 1, 1},
      {"the road moves onto the cars' layer", [&] { road.SetLayer(kCarLayer); }, 2, 1},
      {"the road gets new triangles", [&] { road.GetComponent<engine::MeshCollider>()->SetMesh(
                                                 physics_test::Quad(30.0f).vertices, physics_test::Quad(30.0f).indices); },
       2, 1},
      {"the road is baked again", [&] { road.GetComponent<engine::MeshCollider>()->Rebake(); }, 2, 1},
      {"the car's object goes inactive", [&] { car.SetActive(false); }, 1, 0},
  };
  for (const Change& s : changes) {
    const std::uint64_t before = physics().shapesStamp();
    s.make();
    EXPECT_NE(physics().shapesStamp(), before) << s.what;
    EXPECT_EQ(physics().solidCollidersOn(cars), s.solid_on_cars) << s.what;
    EXPECT_EQ(physics().solidBoxesOn(cars), s.boxes_on_cars) << s.what;
  }
  // Moving a collider changes nothing of it.
  const std::uint64_t before = physics().shapesStamp();
  road.transform().SetPosition(Vec3(5.0f, 0.0f, 0.0f));
  EXPECT_EQ(physics().shapesStamp(), before);
}

// Many rays at once must give, ray by ray and bit for bit, what each gives alone: straight down
// onto two road surfaces one above the other (the nearer wins), on their edges and corners, off
// the road, with a trigger box on the road's layer (passed through) and then a solid one (met), and
// rays that are not straight down at all.
TEST_F(Raycast, ManyRaysAtOnceGiveExactlyWhatEachGivesAlone) {
  // The bridge joins first: the road below it must then be tested against the bridge's distance.
  engine::Object& bridge = Make("Bridge", kRoadLayer, Vec3(120.0f, 6.0f, 0.0f));
  AddMesh(bridge, physics_test::Quad(10.0f));
  engine::Object& road = Make("Road", kRoadLayer, Vec3(0.0f));
  AddMesh(road, physics_test::RingRoad(200, 6, 120.0f, 16.0f, /*swell=*/4.0f));
  engine::Object& gate = Make("Gate", kRoadLayer, Vec3(-120.0f, 1.0f, 0.0f));
  AddBox(gate, Vec3(20.0f, 2.0f, 2.0f), /*trigger=*/true);

  std::mt19937 rng(3);
  std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
  std::uniform_real_distribution<float> across(-10.0f, 10.0f);
  std::vector<Vec3> origins;
  for (int i = 0; i < 37; ++i) {
    const float a = angle(rng);
    const float r = 120.0f + across(rng);
    origins.emplace_back(r * std::cos(a), 50.0f, r * std::sin(a));
  }
  origins.emplace_back(120.0f, 50.0f, 0.0f);       // on the bridge, over the road
  origins.emplace_back(130.0f, 50.0f, 10.0f);      // the bridge's corner
  origins.emplace_back(-120.0f, 50.0f, 0.0f);      // through the gate
  origins.emplace_back(500.0f, 50.0f, 0.0f);       // off every road
  origins.emplace_back(120.0f, 3.0f, 0.0f);        // under the bridge
  const auto same_hit = [](const RaycastHit& a, const RaycastHit& b) {
    return a.point == b.point && a.normal == b.normal && a.distance == b.distance && a.collider == b.collider &&
           a.object == b.object;
  };
  const auto compare = [&](const char* what, const Vec3& direction, float max) {
    std::vector<RaycastHit> hits(origins.size());
    bool found[64] = {};
    for (RaycastHit& h : hits) h.object = &road;  // a miss must not leave an old answer behind
    physics().RaycastMany(origins, direction, max, LayerBit(kRoadLayer), hits, std::span(found, origins.size()));
    int met = 0;
    for (std::size_t i = 0; i < origins.size(); ++i) {
      RaycastHit alone;
      const bool found_alone = physics().Raycast(origins[i], direction, max, LayerBit(kRoadLayer), alone);
      EXPECT_EQ(found[i], found_alone) << what << ", ray " << i;
      EXPECT_TRUE(same_hit(hits[i], alone)) << what << ", ray " << i;
      met += found_alone ? 1 : 0;
    }
    return met;
  };
  EXPECT_GT(compare("straight down", Vec3(0.0f, -1.0f, 0.0f), 100.0f), 30);
  compare("straight down, zeros of the other sign", Vec3(-0.0f, -1.0f, -0.0f), 100.0f);
  compare("too short for the road", Vec3(0.0f, -1.0f, 0.0f), 40.0f);
  compare("no length at all", Vec3(0.0f, -1.0f, 0.0f), -1.0f);
  compare("slanted", Vec3(0.2f, -1.0f, 0.1f), 100.0f);
  compare("down, as a long vector", Vec3(0.0f, -3.0f, 0.0f), 100.0f);
  engine::Object& slab = Make("Slab", kRoadLayer, Vec3(0.0f, 2.0f, 120.0f));
  AddBox(slab, Vec3(30.0f, 1.0f, 30.0f));
  origins.emplace_back(0.0f, 50.0f, 120.0f);  // onto the slab
  compare("with a solid box on the road's layer", Vec3(0.0f, -1.0f, 0.0f), 100.0f);
}
