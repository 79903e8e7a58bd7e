#pragma once
// A fresh engine with an empty scene to put colliders in, and the road surfaces the physics tests
// cast rays at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Physics.hpp"
#include "tests/support/Harness.hpp"

namespace physics_test {

constexpr int kRoadLayer = 6;
constexpr int kCarLayer = 8;

struct Surface {
  std::vector<engine::Vec3> vertices;
  std::vector<std::uint32_t> indices;
};

// A ring road around the origin, flat or with a gentle swell: rings across its width and
// segments along it, two triangles per quad.
inline Surface RingRoad(int segments, int rings, float radius, float width, float swell = 0.0f) {
  Surface s;
  constexpr float kTwoPi = 6.28318531f;
  for (int i = 0; i < segments; ++i) {
    const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
    for (int r = 0; r <= rings; ++r) {
      const float d = radius - width * 0.5f + width * static_cast<float>(r) / static_cast<float>(rings);
      const float h = swell * std::sin(3.0f * a) + 0.2f * swell * std::cos(5.0f * a) * (d - radius) / width;
      s.vertices.emplace_back(d * std::cos(a), h, d * std::sin(a));
    }
  }
  const auto at = [&](int i, int r) { return static_cast<std::uint32_t>((i % segments) * (rings + 1) + r); };
  for (int i = 0; i < segments; ++i) {
    for (int r = 0; r < rings; ++r) {
      s.indices.insert(s.indices.end(), {at(i, r), at(i + 1, r), at(i + 1, r + 1)});
      s.indices.insert(s.indices.end(), {at(i, r), at(i + 1, r + 1), at(i, r + 1)});
    }
  }
  return s;
}

// A flat square centred on the origin in the object's local XZ plane (two triangles).
inline Surface Quad(float half) {
  Surface s;
  s.vertices = {{-half, 0.0f, -half}, {half, 0.0f, -half}, {half, 0.0f, half}, {-half, 0.0f, half}};
  s.indices = {0, 1, 2, 0, 2, 3};
  return s;
}

class PhysicsFixture : public ::testing::Test {
 protected:
  PhysicsFixture() : harness_(Options()) {
    harness_.engine().scenes().Register("Physics", [](engine::Scene&) {});
    EXPECT_TRUE(harness_.Load("Physics"));
  }

  static testing_support::Harness::Options Options() {
    testing_support::Harness::Options o;
    o.install_game = false;
    return o;
  }

  engine::Engine& engine() { return harness_.engine(); }
  engine::PhysicsWorld& physics() { return harness_.engine().physics(); }
  engine::Scene& scene() { return harness_.scene(); }
  void Step(int frames = 1) { harness_.Step(frames); }

  engine::Object& Make(const std::string& name, int layer, const engine::Vec3& position,
                       engine::Transform* parent = nullptr) {
    engine::Object& o = scene().CreateObject(name, parent);
    o.SetLayer(layer);
    o.transform().SetPosition(position);
    return o;
  }

  engine::BoxCollider& AddBox(engine::Object& o, const engine::Vec3& size, bool trigger = false) {
    auto& box = o.AddComponent<engine::BoxCollider>(engine::Vec3(0.0f), size);
    box.SetTrigger(trigger);
    return box;
  }

  engine::MeshCollider& AddMesh(engine::Object& o, Surface surface) {
    auto& mesh = o.AddComponent<engine::MeshCollider>();
    mesh.SetMesh(std::move(surface.vertices), std::move(surface.indices));
    return mesh;
  }

 private:
  testing_support::Harness harness_;
};

}  // namespace physics_test
