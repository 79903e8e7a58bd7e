// The per-frame physics of a race: twenty cars each cast a ray down onto a 50,000-triangle road
// and probes for the car ahead, and the contact volumes are checked at the start of each frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Physics.hpp"

namespace {

using engine::Vec3;

constexpr int kRoadLayer = 6;
constexpr int kCarLayer = 8;
constexpr int kCars = 20;
constexpr float kTwoPi = 6.28318531f;
// An oval track about 2,300 units round (a lap of about 33 s at 70 units/s), 15 units wide:
// 5,000 segments of 5 strips, two triangles each, is 50,000 triangles (the ground-ray benchmark
// also runs on a 500-triangle road, to show the cost does not grow with the track).
constexpr float kHalfLength = 450.0f;  // units, along x
constexpr float kHalfWidth = 250.0f;   // units, along z
constexpr float kRoadWidth = 15.0f;    // units
constexpr int kRoadTriangles = 50000;
constexpr int kStrips = 5;
constexpr float kBank = 0.5f;              // units of rise across the road, so the surface is not flat
constexpr float kRayStartHeight = 50.0f;   // units above the car, as the ground snap does
constexpr float kRayLength = 100.0f;       // units
constexpr float kProbeLength = 15.0f;      // units, the car-ahead probe
constexpr float kPackSpacing = 0.02f;      // radians of the oval between cars: 5 to 9 units
const Vec3 kCarSize(2.0f, 1.2f, 4.5f);     // units
const Vec3 kVolumeSize(2.4f, 1.5f, 5.0f);  // units

Vec3 CentreLine(float a) { return Vec3(kHalfLength * std::cos(a), 0.0f, kHalfWidth * std::sin(a)); }
Vec3 Outward(float a) { return glm::normalize(Vec3(std::cos(a) / kHalfLength, 0.0f, std::sin(a) / kHalfWidth)); }

// A point of the road at angle a, offset across it (-0.5 .. 0.5 of the width).
Vec3 RoadPoint(float a, float across) {
  const float s = across * kRoadWidth;
  return CentreLine(a) + Outward(a) * s + Vec3(0.0f, kBank * (across + 0.5f), 0.0f);
}

void BuildRoad(int triangles, std::vector<Vec3>& vertices, std::vector<std::uint32_t>& indices) {
  const int segments = triangles / (2 * kStrips);
  for (int i = 0; i < segments; ++i) {
    const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
    for (int r = 0; r <= kStrips; ++r) vertices.push_back(RoadPoint(a, static_cast<float>(r) / kStrips - 0.5f));
  }
  auto at = [segments](int i, int r) { return static_cast<std::uint32_t>((i % segments) * (kStrips + 1) + r); };
  for (int i = 0; i < segments; ++i) {
    for (int r = 0; r < kStrips; ++r) {
      indices.insert(indices.end(),
                     {at(i, r), at(i + 1, r), at(i + 1, r + 1), at(i, r), at(i + 1, r + 1), at(i, r + 1)});
    }
  }
}

// Counts the contacts its car is told about (a stand-in for the contact handler).
class ContactCounter : public engine::Component {
 public:
  explicit ContactCounter(std::int64_t& count) : count_(count) {}
  void OnTriggerEnter(engine::Collider&) override { ++count_; }

 private:
  std::int64_t& count_;
};

// A race scene without the game: the road and twenty cars, each with a solid body and a trigger
// contact volume on a child.
struct RaceWorld {
  engine::Engine engine{engine::EngineConfig{}};
  engine::MeshCollider* road = nullptr;
  std::vector<engine::Object*> cars;
  std::int64_t contacts = 0;

  explicit RaceWorld(int road_triangles = kRoadTriangles) {
    engine::Log::SetLevel(engine::LogLevel::Silent);
    engine.scenes().Register("Bench", [this, road_triangles](engine::Scene& s) {
      engine::Object& road_object = s.CreateObject("Road");
      road_object.SetLayer(kRoadLayer);
      std::vector<Vec3> vertices;
      std::vector<std::uint32_t> indices;
      BuildRoad(road_triangles, vertices, indices);
      road = &road_object.AddComponent<engine::MeshCollider>();
      road->SetMesh(std::move(vertices), std::move(indices));
      for (int i = 0; i < kCars; ++i) {
        engine::Object& car = s.CreateObject("Car");
        car.SetLayer(kCarLayer);
        car.AddComponent<engine::BoxCollider>(Vec3(0.0f), kCarSize);
        engine::Object& volume = s.CreateObject("Volume", &car.transform());
        volume.SetLayer(kCarLayer);
        volume.AddComponent<engine::BoxCollider>(Vec3(0.0f), kVolumeSize).SetTrigger(true);
        volume.AddComponent<ContactCounter>(contacts);
        cars.push_back(&car);
      }
    });
    engine.scenes().LoadNow("Bench");
  }

  // The pack at race time t: cars close behind one another, weaving across three lanes, so
  // that contacts begin and end.
  struct Pose {
    Vec3 position;
    engine::Quat rotation;
  };
  static Pose CarPose(int i, float t) {
    const float a = 0.02f * t - kPackSpacing * static_cast<float>(i);
    const float lane = 0.3f * std::sin(0.7f * t + 1.3f * static_cast<float>(i));
    const Vec3 ahead = RoadPoint(a + 0.001f, lane) - RoadPoint(a, lane);
    return {RoadPoint(a, lane) + Vec3(0.0f, 0.6f, 0.0f), engine::QuatLookRotation(glm::normalize(ahead))};
  }
  void Place(const Pose* poses) {
    for (int i = 0; i < kCars; ++i) {
      engine::Transform& tr = cars[static_cast<std::size_t>(i)]->transform();
      tr.SetPosition(poses[i].position);
      tr.SetRotation(poses[i].rotation);
    }
  }
  // Frames of the pack at 60 frames a second, computed ahead so that a benchmark only sets them.
  static std::vector<Pose> Frames(int frames) {
    std::vector<Pose> poses;
    for (int f = 0; f < frames; ++f) {
      for (int i = 0; i < kCars; ++i) poses.push_back(CarPose(i, static_cast<float>(f) / 60.0f));
    }
    return poses;
  }
};

void BM_RaycastDownRoad(benchmark::State& state) {
  RaceWorld world(static_cast<int>(state.range(0)));
  world.Place(RaceWorld::Frames(1).data());
  // Points of the road itself (a random triangle, a random point in it), seen from above.
  const std::vector<Vec3>& v = world.road->vertices();
  const std::vector<std::uint32_t>& tri = world.road->indices();
  std::mt19937 rng(11);
  std::uniform_int_distribution<std::size_t> pick(0, tri.size() / 3 - 1);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<Vec3> origins(4096);
  for (Vec3& o : origins) {
    const std::size_t k = 3 * pick(rng);
    float a = unit(rng);
    float b = unit(rng);
    if (a + b > 1.0f) {
      a = 1.0f - a;
      b = 1.0f - b;
    }
    o = v[tri[k]] + a * (v[tri[k + 1]] - v[tri[k]]) + b * (v[tri[k + 2]] - v[tri[k]]) +
        Vec3(0.0f, kRayStartHeight, 0.0f);
  }
  const engine::PhysicsWorld& physics = world.engine.physics();
  std::size_t i = 0;
  std::int64_t misses = 0;
  for (auto _ : state) {
    engine::RaycastHit hit;
    const bool found =
        physics.Raycast(origins[i], Vec3(0.0f, -1.0f, 0.0f), kRayLength, engine::LayerBit(kRoadLayer), hit);
    misses += found ? 0 : 1;
    benchmark::DoNotOptimize(hit);
    i = (i + 1) % origins.size();
  }
  state.counters["triangles"] = static_cast<double>(world.road->grid().triangleCount());
  state.counters["most_per_cell"] = static_cast<double>(world.road->grid().maxTrianglesPerCell());
  state.counters["misses"] = static_cast<double>(misses);
}
BENCHMARK(BM_RaycastDownRoad)->Arg(kRoadTriangles)->Arg(500);

void BM_RaycastCarAhead(benchmark::State& state) {
  RaceWorld world;
  world.Place(RaceWorld::Frames(1).data());
  const engine::PhysicsWorld& physics = world.engine.physics();
  std::size_t i = 0;
  for (auto _ : state) {
    const engine::Transform& car = world.cars[i]->transform();
    const Vec3 front = car.TransformPoint(Vec3(0.0f, 0.0f, 0.5f * kVolumeSize.z + 0.1f));
    engine::RaycastHit hit;
    benchmark::DoNotOptimize(physics.Raycast(front, car.forward(), kProbeLength, engine::LayerBit(kCarLayer), hit));
    i = (i + 1) % world.cars.size();
  }
}
BENCHMARK(BM_RaycastCarAhead);

// Setting the twenty cars' poses is timed too (twenty position and rotation writes).
void BM_TriggerStep(benchmark::State& state) {
  RaceWorld world;
  engine::PhysicsWorld& physics = world.engine.physics();
  constexpr int kFrames = 1200;  // 20 s of race
  const std::vector<RaceWorld::Pose> frames = RaceWorld::Frames(kFrames);
  int frame = 0;
  for (auto _ : state) {
    world.Place(&frames[static_cast<std::size_t>(frame) * kCars]);
    frame = (frame + 1) % kFrames;
    physics.Step();
  }
  state.counters["boxes"] = 2 * kCars;
  state.counters["contacts_per_step"] =
      benchmark::Counter(static_cast<double>(world.contacts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TriggerStep);

}  // namespace
