#pragma once
// A particle effect: the smoke of a crash or a failed engine, the dirt thrown up in a drift. The
// game shows one by activating its object (it plays when enabled) and hides it by deactivating
// it. Only the window's renderer simulates and draws particles; headless, nothing is emitted and
// only the playing flag changes.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/resources/Material.hpp"

namespace engine {

class ParticleSystem : public Component {
 public:
  void OnEnable() override {
    if (play_on_awake) Play();
  }
  void OnDisable() override { Stop(); }

  void Play() { playing_ = true; }
  // Emits no more; a renderer lets the particles in the air fade out.
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }

  float emission_rate = 10.0f;  // particles per second
  float start_lifetime = 2.0f;  // seconds
  float start_speed = 5.0f;     // units per second
  float start_size = 1.0f;      // units
  Color start_color = Color::White();
  int max_particles = 1000;
  bool loop = true;
  bool play_on_awake = true;
  std::shared_ptr<Material> material;

 private:
  bool playing_ = false;
};

}  // namespace engine
