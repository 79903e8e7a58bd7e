#include "assets/Sounds.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/Noise.hpp"
#include "assets/Synth.hpp"

namespace assets {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kSr = static_cast<float>(kSampleRate);
constexpr double kLoopFadeSeconds = 0.25;  // tail rendered past a noise loop's end and faded in

float White(Rng& rng) { return rng.Uniform() * 2.0f - 1.0f; }
double Seconds(std::size_t frame) { return static_cast<double>(frame) / kSampleRate; }

// Adds a sound that starts at `start` into a loop, wrapping round its end. The sound is asked
// for its samples in order, so it may keep running state (envelopes, filters).
template <class F>
void AddWrapped(std::vector<float>& loop, std::size_t start, std::size_t frames, F sample_at) {
  const std::size_t n = loop.size();
  std::size_t at = start % n;
  for (std::size_t i = 0; i < frames; ++i) {
    loop[at] += sample_at(i);
    if (++at == n) at = 0;
  }
}

// An exponential fade computed by one multiplication a sample: the value after t seconds is
// e^(−t/tau), as the first sample is 1.
struct Decay {
  double value = 1.0;
  double factor = 1.0;
  static Decay Of(double tau) { return {1.0, std::exp(-1.0 / (tau * kSampleRate))}; }
  double Next() {
    const double v = value;
    value *= factor;
    return v;
  }
};

// Adds a one-shot sound at `start` (cut at the buffer's end).
template <class F>
void AddAt(std::vector<float>& out, std::size_t start, std::size_t frames, F sample_at) {
  for (std::size_t i = 0; i < frames && start + i < out.size(); ++i) out[start + i] += sample_at(i);
}

// A noise bed `seconds` long that loops: rendered past its end, then cross-faded.
template <class F>
std::vector<float> NoiseLoop(double seconds, F sample_at) {
  const std::size_t n = Frames(seconds);
  std::vector<float> s(n + Frames(kLoopFadeSeconds));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = sample_at(i);
  CrossfadeLoop(s, n);
  return s;
}

float Midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// A struck bell: slightly inharmonic partials dying away.
float Bell(double t, float f, float decay) {
  const double e = std::exp(-t / decay);
  return static_cast<float>(e * (std::sin(kTwoPi * f * t) +
                                 0.4 * std::sin(kTwoPi * f * 2.0 * t) * std::exp(-t / (decay * 0.5)) +
                                 0.2 * std::sin(kTwoPi * f * 3.01 * t) * std::exp(-t / (decay * 0.3))));
}

// A beep with short fades at both ends.
float Beep(double t, double length, float f) {
  constexpr double kFadeIn = 0.004, kFadeOut = 0.04;
  const double env = std::min({1.0, t / kFadeIn, (length - t) / kFadeOut});
  return static_cast<float>(std::max(env, 0.0) * (std::sin(kTwoPi * f * t) + 0.25 * std::sin(kTwoPi * 3.0 * f * t)));
}

}  // namespace

std::shared_ptr<engine::AudioClip> MakeEngineSound() {
  // A V8 note: the crank turns 35 times a second at pitch 1 and fires four times a turn, with
  // half orders for the uneven firing. Every partial repeats exactly in the loop's length.
  constexpr float kHalfOrder = 17.5f;  // Hz: half the crank frequency
  const Wavetable note = Wavetable::FromHarmonics(
      {0.25f, 0.35f, 0.15f, 0.5f,  0.0f, 0.2f, 0.0f, 1.0f, 0.0f, 0.15f, 0.0f, 0.3f, 0.0f, 0.0f, 0.0f, 0.45f,
       0.0f,  0.0f,  0.0f,  0.12f, 0.0f, 0.0f, 0.0f, 0.2f, 0.0f, 0.0f,  0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.1f});
  const std::size_t n = Frames(kEngineLoopSeconds);
  std::vector<float> s(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = Seconds(i);
    const double lope = 1.0 + 0.05 * std::sin(kTwoPi * 1.5 * t);
    s[i] = static_cast<float>(note.At(kHalfOrder * t) * lope);
  }
  // Combustion rasp: band noise pulsing with the firing.
  Rng rng(0xe49);
  Biquad band = Biquad::BandPass(900.0f, 1.2f), soften = Biquad::LowPass(2500.0f, 0.7f);
  const std::vector<float> rasp = NoiseLoop(kEngineLoopSeconds, [&](std::size_t i) {
    const double t = Seconds(i);
    const double firing = 0.5 + 0.5 * std::sin(kTwoPi * 8.0 * kHalfOrder * t);
    const double pulse = firing * firing * firing;
    return static_cast<float>(soften.Process(band.Process(White(rng))) * pulse * 0.5);
  });
  for (std::size_t i = 0; i < n; ++i) s[i] += rasp[i];
  SoftClip(s, 1.15f);
  Normalize(s, 0.8f);
  return MakeClip("Engine", std::move(s));
}

std::shared_ptr<engine::AudioClip> MakeClickSound() {
  std::vector<float> s(Frames(0.06));
  Rng rng(0xc11c);
  Biquad high = Biquad::HighPass(3000.0f, 0.7f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = Seconds(i);
    s[i] = static_cast<float>(0.6 * std::sin(kTwoPi * 2400.0 * t) * std::exp(-t / 0.008) +
                              0.5 * high.Process(White(rng)) * std::exp(-t / 0.004));
  }
  Normalize(s, 0.7f);
  return MakeClip("Click", std::move(s));
}

std::shared_ptr<engine::AudioClip> MakeSkidSound() {
  // Tyre squeal: a wavering tone whose phase returns to its start at the loop's end, over hiss.
  constexpr double kSqueal = 920.0, kWaver = 40.0, kWaverRate = 4.0;
  const std::size_t n = Frames(kSkidLoopSeconds);
  std::vector<float> s(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = Seconds(i);
    const double phase = kSqueal * t + kWaver / (kTwoPi * kWaverRate) * std::sin(kTwoPi * kWaverRate * t);
    const double swell = 0.8 + 0.2 * std::sin(kTwoPi * 2.0 * t);
    s[i] = static_cast<float>(swell * (std::sin(kTwoPi * phase) + 0.3 * std::sin(kTwoPi * 2.0 * phase)) * 0.6);
  }
  Rng rng(0x5c1d);
  Biquad high = Biquad::HighPass(2000.0f, 0.7f);
  const std::vector<float> hiss =
      NoiseLoop(kSkidLoopSeconds, [&](std::size_t) { return high.Process(White(rng)) * 0.5f; });
  for (std::size_t i = 0; i < n; ++i) s[i] += hiss[i];
  Normalize(s, 0.7f);
  return MakeClip("Skid", std::move(s));
}

std::shared_ptr<engine::AudioClip> MakeCrowdSound() {
  Rng rng(0xc20d);
  Biquad low = Biquad::BandPass(500.0f, 0.5f), mid = Biquad::BandPass(1500.0f, 0.8f);
  std::vector<float> s = NoiseLoop(kCrowdLoopSeconds, [&](std::size_t i) {
    const float w = White(rng);
    const double swell = 0.75 + 0.25 * std::sin(kTwoPi * Seconds(i) / kCrowdLoopSeconds);
    return static_cast<float>((low.Process(w) * 0.8f + mid.Process(w) * 0.4f) * swell);
  });
  // Babble: many short voiced bursts at speech formants, wrapping round the loop.
  constexpr std::array<float, 5> kFormants = {400.0f, 700.0f, 1100.0f, 1800.0f, 2500.0f};
  constexpr int kVoices = 140;
  for (int v = 0; v < kVoices; ++v) {
    const std::size_t start = static_cast<std::size_t>(rng.Range(0.0f, kCrowdLoopSeconds) * kSr);
    const std::size_t length = Frames(rng.Range(0.08f, 0.25f));
    Biquad formant = Biquad::BandPass(kFormants[static_cast<std::size_t>(rng.Int(0, 5))] * rng.Range(0.9f, 1.1f), 6.0f);
    const float gain = rng.Range(0.3f, 1.0f);
    AddWrapped(s, start, length, [&](std::size_t i) {
      const float x = static_cast<float>(i) / static_cast<float>(length);
      return formant.Process(White(rng)) * (4.0f * x * (1.0f - x)) * gain * 1.6f;
    });
  }
  // Now and then a cheer rises and falls away.
  for (int k = 0; k < 3; ++k) {
    const std::size_t start = static_cast<std::size_t>((0.5 + 2.0 * k) * kSr);
    const std::size_t length = Frames(1.2);
    Biquad cheer = Biquad::BandPass(1600.0f + 500.0f * static_cast<float>(k), 1.2f);
    AddWrapped(s, start, length, [&](std::size_t i) {
      const float t = static_cast<float>(i) / static_cast<float>(length);
      return cheer.Process(White(rng)) * std::sin(t * static_cast<float>(std::numbers::pi)) * 0.7f;
    });
  }
  Normalize(s, 0.6f);
  return MakeClip("Crowd", std::move(s));
}

std::shared_ptr<engine::AudioClip> MakeWindSound() {
  Rng rng(0x3141);
  Biquad low = Biquad::LowPass(350.0f, 0.7f), whistle = Biquad::BandPass(900.0f, 8.0f);
  std::vector<float> s = NoiseLoop(kWindLoopSeconds, [&](std::size_t i) {
    const double t = Seconds(i);
    // Gusts repeat with the loop: one slow swell and three quicker ones.
    const double gust = 0.6 + 0.25 * std::sin(kTwoPi * 0.2 * t) + 0.15 * std::sin(kTwoPi * 0.6 * t + 1.0);
    const float w = White(rng);
    return static_cast<float>(low.Process(w) * gust + whistle.Process(w) * 0.3 * gust * gust);
  });
  Normalize(s, 0.5f);
  return MakeClip("Wind", std::move(s));
}

std::shared_ptr<engine::AudioClip> MakeStartBeepSound() {
  constexpr double kLength = 0.3;
  std::vector<float> s(Frames(kLength));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = Beep(Seconds(i), kLength, 880.0f);
  Normalize(s, 0.7f);
  return MakeClip("StartBeep", std::move(s));
}

std::shared_ptr<engine::AudioClip> MakeStartSequenceSound() {
  constexpr double kBeep = 0.3;
  constexpr int kLights = 5;
  std::vector<float> s(Frames(kStartSequenceSeconds));
  for (int k = 0; k < kLights; ++k) {
    AddAt(s, Frames(kStartSequenceFirstBeep + k), Frames(kBeep),
          [](std::size_t i) { return Beep(Seconds(i), kBeep, 660.0f); });
  }
  Normalize(s, 0.7f);
  return MakeClip("StartSequence", std::move(s));
}

std::shared_ptr<engine::AudioClip> MakeMessageSound() {
  std::vector<float> s(Frames(0.7));
  AddAt(s, 0, s.size(), [](std::size_t i) { return Bell(Seconds(i), 1318.5f, 0.25f); });
  AddAt(s, Frames(0.12), s.size(), [](std::size_t i) { return Bell(Seconds(i), 1760.0f, 0.25f); });
  Normalize(s, 0.6f);
  return MakeClip("Message", std::move(s));
}

std::shared_ptr<engine::AudioClip> MakePurchaseSound() {
  std::vector<float> s(Frames(0.8));
  Rng rng(0xca5);
  Biquad high = Biquad::HighPass(2500.0f, 0.7f);
  AddAt(s, 0, Frames(0.03),
        [&](std::size_t i) { return high.Process(White(rng)) * std::exp(-static_cast<float>(Seconds(i)) / 0.006f); });
  AddAt(s, 0, Frames(0.15), [](std::size_t i) {
    const double t = Seconds(i);
    return static_cast<float>(0.5 * std::sin(kTwoPi * 90.0 * t) * std::exp(-t / 0.04));
  });
  AddAt(s, Frames(0.03), s.size(), [](std::size_t i) { return Bell(Seconds(i), 1568.0f, 0.2f); });
  AddAt(s, Frames(0.1), s.size(), [](std::size_t i) { return Bell(Seconds(i), 2093.0f, 0.3f); });
  Normalize(s, 0.65f);
  return MakeClip("Purchase", std::move(s));
}

std::shared_ptr<engine::AudioClip> MakeRepairSound() {
  std::vector<float> s(Frames(0.8));
  Rng rng(0x7e9a);
  constexpr int kClicks = 7;
  for (int k = 0; k < kClicks; ++k) {
    Biquad high = Biquad::HighPass(3000.0f, 0.7f);
    AddAt(s, Frames(0.06 * k), Frames(0.03), [&](std::size_t i) {
      const double t = Seconds(i);
      return static_cast<float>(high.Process(White(rng)) * std::exp(-t / 0.004) +
                                0.4 * std::sin(kTwoPi * 3100.0 * t) * std::exp(-t / 0.01));
    });
  }
  // The clank of the spanner put down.
  AddAt(s, Frames(0.5), Frames(0.3), [](std::size_t i) {
    const double t = Seconds(i);
    return static_cast<float>(
        std::exp(-t / 0.08) *
        (std::sin(kTwoPi * 410.0 * t) + 0.6 * std::sin(kTwoPi * 1130.0 * t) + 0.3 * std::sin(kTwoPi * 2250.0 * t)));
  });
  Normalize(s, 0.65f);
  return MakeClip("Repair", std::move(s));
}

namespace {

// The menu music's score: a bright I–V–vi–IV progression twice, the second time turning back to
// the dominant so the loop falls into its start.
struct Bar {
  std::array<int, 3> chord;  // MIDI notes of the pad
  int root;                  // MIDI note of the bass
};
constexpr std::array<Bar, kMusicBars> kScore = {{{{60, 64, 67}, 36},
                                                 {{59, 62, 67}, 43},
                                                 {{60, 64, 69}, 45},
                                                 {{60, 65, 69}, 41},
                                                 {{60, 64, 67}, 36},
                                                 {{59, 62, 67}, 43},
                                                 {{60, 65, 69}, 41},
                                                 {{59, 62, 65}, 43}}};
constexpr std::array<int, 8> kBassPattern = {0, 0, 12, 0, 7, 0, 12, 7};  // semitones over the root, eighths
constexpr std::array<int, 8> kArpPattern = {0, 1, 2, 1, 0, 1, 2, 1};     // chord tones, eighths

}  // namespace

std::shared_ptr<engine::AudioClip> MakeMusicLoop() {
  const double beat = 60.0 / kMusicBeatsPerMinute;
  const std::size_t beat_frames = Frames(beat), bar_frames = beat_frames * 4, eighth = beat_frames / 2;
  std::vector<float> s(bar_frames * kMusicBars, 0.0f);
  const Wavetable pad = Wavetable::FromHarmonics({1.0f, 0.35f, 0.2f, 0.1f, 0.05f});
  const Wavetable pluck = Wavetable::FromHarmonics({1.0f, 0.0f, 0.2f, 0.0f, 0.05f});
  const Wavetable bass = Wavetable::FromHarmonics({1.0f, 0.5f, 0.2f});
  Rng rng(0x3a5c);

  for (int b = 0; b < kMusicBars; ++b) {
    const Bar& bar = kScore[static_cast<std::size_t>(b)];
    const std::size_t bar_start = bar_frames * static_cast<std::size_t>(b);
    // Pad: two slightly detuned voices per note, swelling in and ringing into the next bar.
    for (int note : bar.chord) {
      const double f = Midi(note);
      const std::size_t length = bar_frames + Frames(0.4);
      AddWrapped(s, bar_start, length, [&, f](std::size_t i) {
        const double t = Seconds(i);
        const double env =
            std::min(1.0, t / 0.08) * (t > 2.0 ? std::max(0.0, 1.0 - (t - 2.0) / 0.4) : 1.0) * (0.8 - 0.15 * t / 2.0);
        return static_cast<float>(env * 0.07 * (pad.At(f * 1.0015 * t) + pad.At(f * 0.9985 * t)));
      });
    }
    for (int e = 0; e < 8; ++e) {
      const std::size_t start = bar_start + eighth * static_cast<std::size_t>(e);
      // Arpeggio an octave above the pad.
      const double fa = Midi(bar.chord[static_cast<std::size_t>(kArpPattern[static_cast<std::size_t>(e)])] + 12);
      Decay arp_fade = Decay::Of(0.16);
      AddWrapped(s, start, Frames(0.3), [&, fa](std::size_t i) {
        const double t = Seconds(i);
        return static_cast<float>(pluck.At(fa * t) * arp_fade.Next() * std::min(1.0, t / 0.003) * 0.1);
      });
      // Bass line on the eighths.
      const double fb = Midi(bar.root + kBassPattern[static_cast<std::size_t>(e)]);
      Decay bass_fade = Decay::Of(0.18);
      AddWrapped(s, start, Frames(0.24), [&, fb](std::size_t i) {
        const double t = Seconds(i);
        const double env = bass_fade.Next() * std::min(1.0, t / 0.004) * std::min(1.0, (0.24 - t) / 0.02);
        return static_cast<float>(bass.At(fb * t) * env * 0.28);
      });
      // Hi-hat on every eighth, louder off the beat; open on the last eighth of even bars.
      const bool open = (e == 7 && b % 2 == 1);
      const float hat_gain = (e % 2 == 1) ? 0.16f : 0.11f;
      Biquad hat = Biquad::HighPass(7000.0f, 0.7f);
      Decay hat_fade = Decay::Of(open ? 0.12 : 0.022);
      AddWrapped(s, start, Frames(open ? 0.2 : 0.05), [&, hat_gain](std::size_t) {
        return hat.Process(White(rng)) * static_cast<float>(hat_fade.Next()) * hat_gain;
      });
    }
    // Kick on one and three (and a push before the turnaround), snare on two and four.
    std::vector<double> kicks = {0.0, 2.0};
    if (b % 4 == 3) kicks.push_back(2.5);
    for (double k : kicks) {
      // The pitch drops from 120 Hz to 45 Hz as the body of the drum dies away.
      Decay sweep = Decay::Of(0.04), body = Decay::Of(0.28);
      double phase = 0.0;
      AddWrapped(s, bar_start + Frames(k * beat), Frames(0.4), [&](std::size_t) {
        phase += (45.0 + 75.0 * sweep.Next()) / kSampleRate;
        return static_cast<float>(std::sin(kTwoPi * phase) * body.Next() * 0.6);
      });
    }
    for (double k : {1.0, 3.0}) {
      Biquad snare = Biquad::BandPass(1800.0f, 0.7f);
      Decay rattle = Decay::Of(0.09), tone = Decay::Of(0.05);
      AddWrapped(s, bar_start + Frames(k * beat), Frames(0.25), [&](std::size_t i) {
        return static_cast<float>(snare.Process(White(rng)) * rattle.Next() * 0.55 +
                                  std::sin(kTwoPi * 190.0 * Seconds(i)) * tone.Next() * 0.2);
      });
    }
  }
  SoftClip(s, 1.1f);
  Normalize(s, 0.8f);
  return MakeClip("Music", std::move(s));
}

}  // namespace assets
