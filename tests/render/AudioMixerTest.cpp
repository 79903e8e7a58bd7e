// The window's sound: the mixer on its own (gain, pitch, rate, loop, end, pause, stereo, ramps),
// then the backend in a running engine, driven by the game's sources as the sound device's
// thread would be (Render stands in for the device's callback).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/AudioMixer.hpp"
#include "engine/platform/MixingAudioBackend.hpp"
#include "engine/resources/AudioClip.hpp"
#include "tests/support/Harness.hpp"

namespace {

using engine::AudioClip;
using engine::platform::AudioMixer;
using engine::platform::MixVoice;

constexpr int kRate = 44100;

// The length is given in frames, so a stereo clip holds twice as many samples.
std::shared_ptr<AudioClip> Constant(float value, std::size_t frames, int rate = kRate, int channels = 1) {
  auto clip = std::make_shared<AudioClip>();
  clip->sample_rate = rate;
  clip->channels = channels;
  clip->samples.assign(frames * static_cast<std::size_t>(channels), value);
  return clip;
}

// Sets up voice 0, so a second call on the same mixer replaces the first sound. The reference
// returned points into the mixer and lets a test change or read the voice between buffers.
MixVoice& Voice(AudioMixer& mixer, std::shared_ptr<const AudioClip> clip, float gain, float pitch = 1.0f,
                bool loop = false) {
  MixVoice& v = mixer.voices()[0];
  v.active = true;
  v.clip = std::move(clip);
  // Both gains start equal, otherwise the first buffer would ramp from the old gain to the new
  // one.
  v.gain = v.applied_gain = gain;
  v.pitch = pitch;
  v.loop = loop;
  return v;
}

std::vector<float> Mix(AudioMixer& mixer, int frames) {
  // Two interleaved samples for each frame, filled with a value no mix gives, so a sample the
  // mixer leaves unwritten fails the checks.
  std::vector<float> out(static_cast<std::size_t>(frames) * 2, -99.0f);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(AudioMixerTest, AVoiceSoundsAtItsGainOnBothChannels) {
  AudioMixer mixer(kRate, 4);
  Voice(mixer, Constant(0.8f, 1000), 0.5f);
  const auto out = Mix(mixer, 64);
  // 0.8 * 0.5 = 0.4, and the mono clip must reach both sides.
  for (float s : out) EXPECT_FLOAT_EQ(s, 0.4f);
}

TEST(AudioMixerTest, PitchAndTheClipsOwnRateSetHowFastTheClipIsRead) {
  struct Case {
    float pitch;
    int clip_rate;
    double frames_read;  // clip frames consumed by 100 device frames
  };
  // Frames read are 100 * pitch * clip rate / device rate: pitch 2 with a clip at half the rate
  // gives 100 * 2 * 0.5 = 100. The clips are long enough never to end here.
  for (const Case& c : {Case{1.0f, kRate, 100.0}, Case{2.0f, kRate, 200.0}, Case{0.5f, kRate, 50.0},
                        Case{1.0f, kRate / 2, 50.0}, Case{2.0f, kRate / 2, 100.0}}) {
    AudioMixer mixer(kRate, 1);
    MixVoice& v = Voice(mixer, Constant(0.1f, 10000, c.clip_rate), 1.0f, c.pitch);
    Mix(mixer, 100);
    EXPECT_NEAR(v.position, c.frames_read, 1e-6) << "pitch " << c.pitch << " rate " << c.clip_rate;
  }
}

TEST(AudioMixerTest, ResamplingInterpolatesBetweenFrames) {
  auto ramp = std::make_shared<AudioClip>();
  ramp->sample_rate = kRate;
  ramp->samples = {0.0f, 0.5f, 1.0f, 1.0f};
  AudioMixer mixer(kRate, 1);
  // At half pitch the four output frames read the clip at 0, 0.5, 1 and 1.5. The last falls midway
  // between 0.5 and 1.0 and gives 0.75. Even indexes are the left channel.
  Voice(mixer, ramp, 1.0f, 0.5f);
  const auto out = Mix(mixer, 4);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_FLOAT_EQ(out[2], 0.25f);
  EXPECT_FLOAT_EQ(out[4], 0.5f);
  EXPECT_FLOAT_EQ(out[6], 0.75f);
}

TEST(AudioMixerTest, AClipEndsOrWrapsAtItsEnd) {
  for (bool loop : {false, true}) {
    AudioMixer mixer(kRate, 1);
    MixVoice& v = Voice(mixer, Constant(0.5f, 10), 1.0f, 1.0f, loop);
    const auto out = Mix(mixer, 25);
    const auto sounding = std::count_if(out.begin(), out.end(), [](float s) { return s != 0.0f; });
    // Samples are counted, not frames: 10 frames played once make 20, and 25 looping frames make
    // 50.
    EXPECT_EQ(sounding, loop ? 50 : 20) << (loop ? "looping" : "once");
    EXPECT_EQ(v.finished, !loop);
    if (loop) {
      // 25 frames over a clip of 10 wrap twice and stop at 5.
      EXPECT_NEAR(v.position, 5.0, 1e-9);
    }
  }
}

TEST(AudioMixerTest, APausedVoiceIsSilentAndKeepsItsPlace) {
  AudioMixer mixer(kRate, 1);
  MixVoice& v = Voice(mixer, Constant(0.5f, 1000), 1.0f);
  Mix(mixer, 10);
  v.paused = true;
  const auto out = Mix(mixer, 10);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
  // Still the 10 frames of the first buffer; the paused one adds none.
  EXPECT_NEAR(v.position, 10.0, 1e-9);
}

TEST(AudioMixerTest, StereoClipsKeepTheirSidesAndTheSumIsClipped) {
  auto stereo = std::make_shared<AudioClip>();
  stereo->sample_rate = kRate;
  stereo->channels = 2;
  // Left and right alternate, with different signs so that swapped or blended sides would show.
  stereo->samples = {0.25f, -0.75f, 0.25f, -0.75f, 0.25f, -0.75f};
  AudioMixer mixer(kRate, 3);
  Voice(mixer, stereo, 1.0f);
  auto out = Mix(mixer, 2);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], -0.75f);

  // Two loud voices: the sum stays within the device's range.
  AudioMixer loud(kRate, 2);
  // Two voices at 0.8 add up to 1.6, which must come out as 1.0.
  for (MixVoice& v : loud.voices()) {
    v.active = true;
    v.clip = Constant(0.8f, 100);
    v.gain = v.applied_gain = 1.0f;
  }
  out = Mix(loud, 8);
  for (float s : out) EXPECT_FLOAT_EQ(s, 1.0f);
}

TEST(AudioMixerTest, AGainChangeIsRampedOverOneBuffer) {
  AudioMixer mixer(kRate, 1);
  MixVoice& v = Voice(mixer, Constant(1.0f, 1000), 0.0f);
  // Changes the target alone and leaves the applied gain at 0, which makes the mixer ramp. Over
  // 100 frames each step is 0.01, so the first frame has 0.01 and the last, at index 198, the full
  // gain.
  v.gain = 1.0f;
  const auto out = Mix(mixer, 100);
  EXPECT_NEAR(out[0], 0.01f, 1e-6);
  EXPECT_FLOAT_EQ(out[198], 1.0f);
  for (std::size_t i = 2; i < out.size(); i += 2) EXPECT_GE(out[i], out[i - 2]);
  EXPECT_FLOAT_EQ(v.applied_gain, 1.0f);
}

// ---- The backend in an engine ----

class MixingBackendTest : public ::testing::Test {
 protected:
  static constexpr int kFrames = 256;

  MixingBackendTest() : h_(testing_support::Harness::Options{.install_game = false}) {
    h_.engine().scenes().Register("Sonido", [](engine::Scene&) {});
    h_.Load("Sonido");
    auto backend = std::make_unique<engine::platform::MixingAudioBackend>(kRate);
    // The engine takes ownership of the backend in the next line, so this plain pointer is kept
    // for the tests and must not be deleted.
    backend_ = backend.get();
    h_.engine().audio().SetBackend(std::move(backend));
  }

  // Play on awake is turned off before the creation ends, so a source stays silent until its test
  // calls Play.
  engine::AudioSource& Source(float level, float seconds, bool loop = true) {
    engine::Scene& scene = h_.scene();
    scene.BeginCreation();
    auto& s = scene.CreateObject("Fuente").AddComponent<engine::AudioSource>(
        Constant(level, static_cast<std::size_t>(seconds * kRate)));
    s.play_on_awake = false;
    s.loop = loop;
    scene.EndCreation();
    return s;
  }

  // What the device would play next (after the ramp of a first buffer).
  float Level() {
    std::vector<float> out(kFrames * 2);
    // The first buffer takes up any gain ramp and is thrown away; the second overwrites it at a
    // steady level. Each call therefore moves the playing voices on by two buffers.
    backend_->Render(out.data(), kFrames);
    backend_->Render(out.data(), kFrames);
    return out[0];
  }

  testing_support::Harness h_;
  engine::platform::MixingAudioBackend* backend_ = nullptr;
};

// Each change is followed by a Step before the level is read. The source gives 0.5 * 0.8 = 0.4,
// and halving the listener's volume gives 0.2.
TEST_F(MixingBackendTest, APlayingSourceSoundsAtItsVolumeTimesTheListeners) {
  engine::AudioSource& s = Source(0.5f, 1.0f);
  s.volume = 0.8f;
  s.Play();
  h_.Step();
  EXPECT_FLOAT_EQ(Level(), 0.4f);
  h_.engine().audio().SetVolume(0.5f);
  h_.Step();
  EXPECT_FLOAT_EQ(Level(), 0.2f);
  s.Stop();
  h_.Step();
  EXPECT_FLOAT_EQ(Level(), 0.0f);
}

TEST_F(MixingBackendTest, MuteSilencesWithoutHoldingTheClipWhileAPauseHoldsIt) {
  engine::AudioSource& engine_note = Source(0.5f, 1.0f);
  engine_note.Play();
  h_.Step();
  engine_note.mute = true;
  h_.Step();
  EXPECT_FLOAT_EQ(Level(), 0.0f);
  // The clock of a muted source goes on, unlike that of a paused one.
  EXPECT_GT(engine_note.time(), 0.0f);
  engine_note.mute = false;
  engine_note.Pause();
  h_.Step();
  EXPECT_FLOAT_EQ(Level(), 0.0f);
  engine_note.UnPause();
  h_.Step();
  EXPECT_FLOAT_EQ(Level(), 0.5f);
}

// With the listener paused only the click is left, at 0.5; when it resumes, both add up to 0.75.
TEST_F(MixingBackendTest, TheListenersPauseSparesSourcesThatIgnoreIt) {
  engine::AudioSource& engine_note = Source(0.25f, 1.0f);
  engine::AudioSource& click = Source(0.5f, 1.0f);
  click.ignore_listener_pause = true;
  engine_note.Play();
  click.Play();
  h_.engine().audio().SetPaused(true);
  h_.Step();
  EXPECT_FLOAT_EQ(Level(), 0.5f);
  h_.engine().audio().SetPaused(false);
  h_.Step();
  EXPECT_FLOAT_EQ(Level(), 0.75f);
}

TEST_F(MixingBackendTest, AOneShotPlaysOverTheSourceAndGoesWhenTheSourceDoes) {
  engine::AudioSource& s = Source(0.25f, 1.0f);
  s.Play();
  // The one-shot has its own scale on top of the clip: 0.25 + 0.5 * 0.5 = 0.5.
  s.PlayOneShot(Constant(0.5f, kRate), 0.5f);
  h_.Step();
  EXPECT_FLOAT_EQ(Level(), 0.5f);
  s.object().SetActive(false);
  h_.Step();
  EXPECT_FLOAT_EQ(Level(), 0.0f);
  // Silence alone is not enough: the voices must be released too, including the one-shot's.
  EXPECT_TRUE(std::none_of(backend_->mixer().voices().begin(), backend_->mixer().voices().end(),
                           [](const MixVoice& v) { return v.active; }));
}

TEST_F(MixingBackendTest, ReplayingStartsTheClipOverFromTheSourcesClock) {
  engine::AudioSource& s = Source(0.5f, 1.0f, false);
  s.Play();
  h_.Step(30);
  std::vector<float> out(kFrames * 2);
  // Moves the voice away from the start, so the 0 expected below can only come from the second
  // Play. No Step follows that call, so the restart has to reach the voice at once.
  backend_->Render(out.data(), kFrames);
  s.Play();
  const MixVoice* voice = nullptr;
  for (const MixVoice& v : backend_->mixer().voices()) {
    if (v.active) voice = &v;
  }
  ASSERT_NE(voice, nullptr);
  EXPECT_DOUBLE_EQ(voice->position, 0.0);
}

}  // namespace
