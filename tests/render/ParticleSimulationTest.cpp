// The effects' particles as the window moves them: how many a system keeps in the air, where
// they start and fly, what a pause and a hidden effect do, and that rain never touches the
// race's random draws.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/gl/ParticleSimulation.hpp"
#include "tests/support/Harness.hpp"

namespace {

using engine::ParticleSystem;
using engine::gl::ParticleSimulation;

constexpr float kFrame = 1.0f / 60.0f;

class ParticleSimulationTest : public ::testing::Test {
 protected:
  ParticleSimulationTest() : h_(testing_support::Harness::Options{.install_game = false}) {
    h_.engine().scenes().Register("Efectos", [](engine::Scene&) {});
    h_.Load("Efectos");
  }

  ParticleSystem& System(float rate, float lifetime, int max_particles = 1000) {
    engine::Scene& scene = h_.scene();
    scene.BeginCreation();
    auto& s = scene.CreateObject("Lluvia").AddComponent<ParticleSystem>();
    s.emission_rate = rate;
    s.start_lifetime = lifetime;
    s.max_particles = max_particles;
    s.start_speed = 30.0f;
    scene.EndCreation();
    systems_.push_back(&s);
    return s;
  }

  void Run(int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) simulation_.Step(systems_, dt);
  }
  std::size_t Count(const ParticleSystem& s) const {
    const auto* e = simulation_.Find(s);
    return e ? e->particles.size() : 0;
  }

  testing_support::Harness h_;
  std::vector<ParticleSystem*> systems_;
  ParticleSimulation simulation_;
};

TEST_F(ParticleSimulationTest, ASystemKeepsItsRateTimesTheLifetimeInTheAirUpToItsCap) {
  struct Case {
    float rate, lifetime;
    int cap;
    std::size_t expected;
  };
  for (const Case& c : {Case{60.0f, 1.0f, 1000, 60}, Case{600.0f, 0.5f, 1000, 300}, Case{600.0f, 2.0f, 200, 200},
                        Case{0.0f, 1.0f, 1000, 0}}) {
    systems_.clear();
    ParticleSystem& s = System(c.rate, c.lifetime, c.cap);
    Run(180);  // three seconds: past every lifetime
    EXPECT_NEAR(static_cast<double>(Count(s)), static_cast<double>(c.expected), 2.0)
        << c.rate << "/s for " << c.lifetime << " s, cap " << c.cap;
  }
}

TEST_F(ParticleSimulationTest, ParticlesStartInTheEmittersBoxAndFlyAlongItsForwardCone) {
  ParticleSystem& rain = System(2000.0f, 5.0f, 4000);
  engine::Transform& t = rain.transform();
  t.SetPosition({100.0f, 50.0f, -20.0f});
  t.SetLocalScale({40.0f, 40.0f, 2.0f});  // a wide sheet across the way it emits
  t.SetEulerAngles({90.0f, 0.0f, 0.0f});  // +Z turned to point down
  Run(1, 0.1f);
  const auto* e = simulation_.Find(rain);
  ASSERT_NE(e, nullptr);
  ASSERT_GT(e->particles.size(), 100u);
  const float cos_cone = std::cos(glm::radians(ParticleSimulation::kConeHalfAngle)) - 1e-4f;
  for (const auto& p : e->particles) {
    const engine::Vec3 dir = glm::normalize(p.velocity);
    EXPECT_GT(glm::dot(dir, engine::Vec3(0.0f, -1.0f, 0.0f)), cos_cone);
    EXPECT_NEAR(glm::length(p.velocity), 30.0f, 1e-3f);
    // Within the sheet: 20 either way across, 1 either way along the fall.
    EXPECT_LE(std::abs(p.position.x - 100.0f), 20.0f + 1e-3f);
    EXPECT_LE(std::abs(p.position.z + 20.0f), 20.0f + 1e-3f);
    EXPECT_LE(std::abs(p.position.y - 50.0f), 1.0f + 1e-3f);
  }
}

TEST_F(ParticleSimulationTest, APausedRaceFreezesTheParticlesAndAStoppedSystemOnlyFades) {
  ParticleSystem& s = System(60.0f, 1.0f);
  Run(30);
  const std::size_t before = Count(s);
  const engine::Vec3 where = simulation_.Find(s)->particles.front().position;
  Run(60, 0.0f);  // time scale 0
  EXPECT_EQ(Count(s), before);
  EXPECT_EQ(simulation_.Find(s)->particles.front().position, where);
  s.Stop();
  Run(45);  // the oldest have lived their second by now
  EXPECT_LT(Count(s), before);
  Run(40);
  EXPECT_EQ(Count(s), 0u);
}

TEST_F(ParticleSimulationTest, AHiddenEffectsParticlesGoWithIt) {
  ParticleSystem& s = System(60.0f, 1.0f);
  Run(30);
  ASSERT_GT(Count(s), 0u);
  systems_.clear();  // its object deactivated: the scene no longer lists it
  Run(1);
  EXPECT_EQ(simulation_.Find(s), nullptr);
  EXPECT_EQ(simulation_.emitterCount(), 0u);
}

TEST_F(ParticleSimulationTest, RainDrawsNothingFromTheGamesRandomGenerator) {
  System(500.0f, 1.0f);
  Run(120);
  testing_support::Harness fresh(testing_support::Harness::Options{.install_game = false});
  EXPECT_EQ(h_.engine().random().Range(0, 1000000), fresh.engine().random().Range(0, 1000000));
}

TEST(ParticleFadeTest, AParticleFadesInQuicklyAndOutSlowly) {
  EXPECT_FLOAT_EQ(ParticleSimulation::Fade(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(ParticleSimulation::Fade(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(ParticleSimulation::Fade(1.0f), 0.0f);
  EXPECT_GT(ParticleSimulation::Fade(0.9f), 0.0f);
  EXPECT_LT(ParticleSimulation::Fade(0.9f), ParticleSimulation::Fade(0.6f));
}

}  // namespace
