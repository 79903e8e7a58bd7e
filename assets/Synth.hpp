#pragma once
// Small synthesis helpers for the generated sounds: single-cycle wavetables (cheap oscillators
// for the music and the engine), biquad filters for shaping noise, and the two ways a loop is
// made seamless: rendering into a circular buffer (notes that ring past the end come back in at
// the start) and cross-fading an over-long render's tail into its head.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AudioClip.hpp"

namespace assets {

inline constexpr int kSampleRate = engine::AudioClip::kDefaultSampleRate;

// One period of a waveform built from harmonic amplitudes (1st, 2nd, ...), peak 1.
class Wavetable {
 public:
  static Wavetable FromHarmonics(std::initializer_list<float> amplitudes);
  // Linear interpolation at `phase` in cycles (0 or more; only its fraction counts).
  float At(double phase) const {
    const double f = phase - static_cast<double>(static_cast<long long>(phase));
    const double pos = f * static_cast<double>(kSize);
    const auto i = static_cast<std::size_t>(pos);
    const float t = static_cast<float>(pos - static_cast<double>(i));
    return table_[i] + (table_[i + 1] - table_[i]) * t;
  }
  static constexpr std::size_t kSize = 2048;  // samples in one period

 private:
  std::vector<float> table_;
};

// A second-order filter (the usual audio cookbook forms).
class Biquad {
 public:
  static Biquad LowPass(float frequency, float q);
  static Biquad HighPass(float frequency, float q);
  static Biquad BandPass(float frequency, float q);
  float Process(float x) {
    const float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float z1_ = 0, z2_ = 0;
};

// Frames of `seconds` at the sample rate.
std::size_t Frames(double seconds);

// `samples` holds `loop_frames` plus a tail; the tail is faded into the head and dropped, so the
// last sample leads into the first as smoothly as any two neighbours.
void CrossfadeLoop(std::vector<float>& samples, std::size_t loop_frames);
// Scales so the loudest sample is `peak` (nothing for silence).
void Normalize(std::vector<float>& samples, float peak);
// A soft limiter: loud passages saturate instead of clipping.
void SoftClip(std::vector<float>& samples, float drive);

std::shared_ptr<engine::AudioClip> MakeClip(std::string name, std::vector<float> samples);

}  // namespace assets
