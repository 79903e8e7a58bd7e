#pragma once
// The particles of the scene's effects (rain, crash smoke, drift dirt), moved on the CPU. Only the
// window simulates them; headless a ParticleSystem is just a playing flag. Each playing system
// emits `emission_rate` particles a second from a box around its object (the object's scale is the
// box's size, so a rain emitter scaled wide covers the road) toward its object's +Z, in a narrow
// cone. Particles fly straight at their start speed and fade out over their lifetime. The
// simulation runs on the game clock, so a paused race (time scale 0) freezes its rain; it draws
// nothing from the game's random generator, so effects never change a race.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace engine::gl {

struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};
  float age = 0.0f;       // seconds
  float lifetime = 1.0f;  // seconds
};

class ParticleSimulation {
 public:
  static constexpr int kMaxParticlesPerSystem = 4000;  // whatever a system asks, to bound a frame's work
  static constexpr float kConeHalfAngle = 8.0f;        // degrees around the emitter's +Z
  static constexpr float kMaxStep = 0.1f;              // seconds, a longer frame is cut to this

  struct Emitter {
    int object_id = 0;
    std::vector<Particle> particles;
    float pending = 0.0f;       // particles owed to the emission rate, fraction carried over
    float emitting_for = 0.0f;  // seconds since it last started playing
    bool was_playing = false;
    bool seen = false;
    std::uint32_t random_state = 1;
  };

  // One game frame: moves every particle, emits for the playing systems, forgets the systems that
  // are no longer among `systems` (hidden or destroyed: their particles vanish with them).
  void Step(std::span<ParticleSystem* const> systems, float seconds);
  // Null when the system has not been stepped.
  const Emitter* Find(const ParticleSystem& system) const;
  std::size_t emitterCount() const { return emitters_.size(); }

  // How opaque a particle is at this share of its life (0 born, 1 gone): a quick fade in, a
  // longer fade out.
  static float Fade(float life_share);

 private:
  void StepEmitter(ParticleSystem& system, Emitter& emitter, float seconds);
  void Emit(const ParticleSystem& system, Emitter& emitter);
  float NextUnit(Emitter& emitter);  // uniform in [0, 1)

  std::unordered_map<const ParticleSystem*, Emitter> emitters_;
  std::uint32_t next_seed_ = 0x9E3779B9u;
};

}  // namespace engine::gl
