/*
 * Builds oscillator tables by summing sines, derives filter coefficients, and finishes sample
 * buffers into mono clips. Prepare feeds the three filter makers, which differ only in their b
 * coefficients and share the a ones. On a buffer the order matters: CrossfadeLoop and SoftClip
 * change levels, so Normalize has to follow them for its peak to hold, and MakeClip comes last
 * because it takes the buffer over.
 */
#include "assets/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {
namespace {

constexpr std::size_t kTableSize = Wavetable::kSize;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Coefficients {
  float w0, cos_w0, alpha;
};
// Gives the terms the three filters share, w0 being in radians per sample: 900 Hz with q 1.2 at
// 44100 Hz gives w0 of about 0.128 and alpha of about 0.053. A q of 0 would divide by zero.
Coefficients Prepare(float frequency, float q) {
  const float w0 = static_cast<float>(kTwoPi) * frequency / static_cast<float>(kSampleRate);
  return {w0, std::cos(w0), std::sin(w0) / (2.0f * q)};
}

}  // namespace

Wavetable Wavetable::FromHarmonics(std::initializer_list<float> amplitudes) {
  Wavetable w;
  // The extra sample lets Wavetable::At interpolate from index 2047 to 2048 without a wrap test,
  // so it must equal sample 0.
  w.table_.assign(kTableSize + 1, 0.0f);
  for (std::size_t i = 0; i < kTableSize; ++i) {
    const double t = static_cast<double>(i) / kTableSize;
    double v = 0.0;
    int k = 1;
    for (float a : amplitudes) v += a * std::sin(kTwoPi * k++ * t);
    w.table_[i] = static_cast<float>(v);
  }
  const float peak = std::max(1e-6f, *std::max_element(w.table_.begin(), w.table_.end(),
                                                       [](float a, float b) { return std::abs(a) < std::abs(b); }));
  for (float& v : w.table_) v /= std::abs(peak);
  w.table_[kTableSize] = w.table_[0];
  return w;
}

Biquad Biquad::LowPass(float frequency, float q) {
  const Coefficients c = Prepare(frequency, q);
  const float a0 = 1.0f + c.alpha;
  Biquad b;
  // Dividing by a0 here spares Process that division on each sample.
  b.b0_ = (1.0f - c.cos_w0) * 0.5f / a0;
  b.b1_ = (1.0f - c.cos_w0) / a0;
  b.b2_ = b.b0_;
  b.a1_ = -2.0f * c.cos_w0 / a0;
  b.a2_ = (1.0f - c.alpha) / a0;
  return b;
}

Biquad Biquad::HighPass(float frequency, float q) {
  const Coefficients c = Prepare(frequency, q);
  const float a0 = 1.0f + c.alpha;
  Biquad b;
  b.b0_ = (1.0f + c.cos_w0) * 0.5f / a0;
  b.b1_ = -(1.0f + c.cos_w0) / a0;
  b.b2_ = b.b0_;
  b.a1_ = -2.0f * c.cos_w0 / a0;
  b.a2_ = (1.0f - c.alpha) / a0;
  return b;
}

Biquad Biquad::BandPass(float frequency, float q) {
  const Coefficients c = Prepare(frequency, q);
  const float a0 = 1.0f + c.alpha;
  Biquad b;
  b.b0_ = c.alpha / a0;
  b.b1_ = 0.0f;
  b.b2_ = -c.alpha / a0;
  b.a1_ = -2.0f * c.cos_w0 / a0;
  b.a2_ = (1.0f - c.alpha) / a0;
  return b;
}

std::size_t Frames(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

void CrossfadeLoop(std::vector<float>& samples, std::size_t loop_frames) {
  if (samples.size() <= loop_frames) return;
  // Capped at the loop's length, so that a tail longer than the loop is not blended past its end.
  const std::size_t fade = std::min(samples.size() - loop_frames, loop_frames);
  for (std::size_t i = 0; i < fade; ++i) {
    // Equal-power blend: the head fades in while the tail that follows the loop's end fades out.
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(fade);
    const float in = std::sin(t * static_cast<float>(std::numbers::pi) * 0.5f);
    const float out = std::cos(t * static_cast<float>(std::numbers::pi) * 0.5f);
    samples[i] = samples[i] * in + samples[loop_frames + i] * out;
  }
  samples.resize(loop_frames);
}

void Normalize(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Near silence the gain would be huge or a division by zero, so the buffer is left as it is.
  if (loudest <= 1e-9f) return;
  const float k = peak / loudest;
  for (float& s : samples) s *= k;
}

void SoftClip(std::vector<float>& samples, float drive) {
  for (float& s : samples) s = std::tanh(s * drive);
}

std::shared_ptr<engine::AudioClip> MakeClip(std::string name, std::vector<float> samples) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = std::move(name);
  clip->sample_rate = kSampleRate;
  clip->channels = 1;
  clip->samples = std::move(samples);
  return clip;
}

}  // namespace assets
