// A race mixes some twenty engine notes every frame: keeping their clocks must not allocate.

#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(AudioAllocation, KeepingTheClocksOfARaceAllocatesNothing) {
  constexpr int kEngines = 20;
  testing_support::Harness h(testing_support::Harness::Options{.install_game = false});
  h.engine().scenes().Register("Carrera", [](engine::Scene& scene) {
    auto note = engine::AudioClip::Silence("motor", 0.7f);
    for (int i = 0; i < kEngines; ++i) {
      auto& source = scene.CreateObject("SonidoMotor").AddComponent<engine::AudioSource>(note);
      source.loop = i % 2 == 0;  // half of them run out and stop on the way
      source.pitch = 0.5f + 0.05f * static_cast<float>(i);
    }
  });
  ASSERT_TRUE(h.Load("Carrera"));
  engine::AudioSystem& audio = h.engine().audio();
  ASSERT_EQ(audio.sources().size(), static_cast<std::size_t>(kEngines));

  const std::size_t before = testing_support::AllocationsSoFar();
  for (int frame = 0; frame < 600; ++frame) audio.Update(1.0f / 60.0f);
  EXPECT_EQ(testing_support::AllocationsSoFar() - before, 0u);
}

}  // namespace
