/*
 * Ages, moves and emits particles, keeping one Emitter per system in a map keyed by the system's
 * address. Step drives it all: it runs StepEmitter for each given system and then erases the
 * emitters it did not meet. StepEmitter handles the old particles before Emit adds new ones, so a
 * newborn first moves on the next step. The renderer reads the result through Find, whose pointer
 * must not be kept across a Step, which may erase the emitter.
 */
#include "engine/render/gl/ParticleSimulation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"

namespace engine::gl {

// Opacity climbs over the first eighth of life and falls over the last third: 0.0625 gives 0.5,
// 0.5 gives 1, and 0.9 gives 0.3.
float ParticleSimulation::Fade(float life_share) {
  const float fade_in = std::clamp(life_share * 8.0f, 0.0f, 1.0f);
  const float fade_out = std::clamp((1.0f - life_share) * 3.0f, 0.0f, 1.0f);
  return fade_in * fade_out;
}

float ParticleSimulation::NextUnit(Emitter& emitter) {
  // xorshift32: cheap, and private to the effect.
  std::uint32_t x = emitter.random_state;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  emitter.random_state = x;
  // The top 24 bits fit a float exactly, so dividing by 2^24 cannot round up to 1.
  return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

void ParticleSimulation::Emit(const ParticleSystem& system, Emitter& emitter) {
  const Transform& t = system.transform();
  const Quat rotation = t.rotation();
  // Random offsets run from -half to +half: a scale of (10, 1, 4) spreads births over ±5, ±0.5 and
  // ±2 before rotation. Positions are stored in world space, so particles do not follow the object
  // afterwards.
  const Vec3 half = t.lossyScale() * 0.5f;
  const Vec3 local(half.x * (NextUnit(emitter) * 2.0f - 1.0f), half.y * (NextUnit(emitter) * 2.0f - 1.0f),
                   half.z * (NextUnit(emitter) * 2.0f - 1.0f));
  // A direction in the cone around +Z, evenly spread over its cap.
  const float cos_max = std::cos(glm::radians(kConeHalfAngle));
  const float cos_theta = 1.0f - NextUnit(emitter) * (1.0f - cos_max);
  // Rounding could push the difference just below zero, and the square root would then be NaN.
  const float sin_theta = std::sqrt(std::max(0.0f, 1.0f - cos_theta * cos_theta));
  const float phi = NextUnit(emitter) * 6.2831853f;
  const Vec3 dir_local(sin_theta * std::cos(phi), sin_theta * std::sin(phi), cos_theta);
  Particle p;
  p.position = t.position() + rotation * local;
  p.velocity = rotation * dir_local * system.start_speed;
  p.lifetime = std::max(system.start_lifetime, 0.01f);
  emitter.particles.push_back(p);
}

void ParticleSimulation::StepEmitter(ParticleSystem& system, Emitter& emitter, float seconds) {
  auto& list = emitter.particles;
  for (std::size_t i = 0; i < list.size();) {
    Particle& p = list[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so the moved one is aged in this same
      // pass. The list therefore keeps no order of birth.
      p = list.back();
      list.pop_back();
      continue;
    }
    p.position += p.velocity * seconds;
    ++i;
  }

  const bool playing = system.isPlaying();
  if (playing && !emitter.was_playing) emitter.emitting_for = 0.0f;
  emitter.was_playing = playing;
  if (!playing) {
    emitter.pending = 0.0f;
    return;
  }
  emitter.emitting_for += seconds;
  // A system that does not loop emits for one lifetime of its particles, then only fades.
  if (!system.loop && emitter.emitting_for > system.start_lifetime) return;
  const std::size_t cap = static_cast<std::size_t>(std::clamp(system.max_particles, 0, kMaxParticlesPerSystem));
  // At 30 a second and steps of 0.02, each step adds 0.6: the first emits nothing, the second
  // reaches 1.2, emits one and carries 0.2.
  emitter.pending += std::max(system.emission_rate, 0.0f) * seconds;
  while (emitter.pending >= 1.0f && list.size() < cap) {
    Emit(system, emitter);
    emitter.pending -= 1.0f;
  }
  // When the cap stops the loop, at most one particle stays owed, so freed room is not filled by a
  // sudden burst.
  emitter.pending = std::min(emitter.pending, 1.0f);
}

void ParticleSimulation::Step(std::span<ParticleSystem* const> systems, float seconds) {
  // NaN would pass through clamp, so it is turned into 0 first.
  seconds = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, kMaxStep);
  for (auto& [key, emitter] : emitters_) emitter.seen = false;
  for (ParticleSystem* system : systems) {
    auto [it, inserted] = emitters_.try_emplace(system);
    Emitter& emitter = it->second;
    const int id = system->object().GetInstanceID();
    // A new system can reuse the address of a destroyed one; the changed id reveals this and the
    // emitter starts afresh.
    if (inserted || emitter.object_id != id) {
      emitter = Emitter{};
      emitter.object_id = id;
      emitter.random_state = next_seed_;
      next_seed_ = next_seed_ * 1664525u + 1013904223u;
      // Xorshift never leaves zero, which would make each random number 0.
      if (emitter.random_state == 0) emitter.random_state = 1;
      emitter.particles.reserve(static_cast<std::size_t>(std::clamp(system->max_particles, 0, kMaxParticlesPerSystem)));
    }
    emitter.seen = true;
    StepEmitter(*system, emitter, seconds);
  }
  std::erase_if(emitters_, [](const auto& entry) { return !entry.second.seen; });
}

const ParticleSimulation::Emitter* ParticleSimulation::Find(const ParticleSystem& system) const {
  auto it = emitters_.find(&system);
  return it == emitters_.end() ? nullptr : &it->second;
}

}  // namespace engine::gl
