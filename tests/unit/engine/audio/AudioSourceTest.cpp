// Sound players headless: the null backend keeps each clip's clock, so the game's "is it still
// playing" and "wait for the click's length" work without a sound device.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "tests/support/Harness.hpp"

namespace {

using engine::AudioClip;
using engine::AudioSource;

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : h_(testing_support::Harness::Options{.install_game = false}) {
    h_.engine().scenes().Register("Audio", [](engine::Scene&) {});
    h_.Load("Audio");
  }
  // A source on an object of its own, set up before it wakes (as a scene builder does).
  AudioSource& Source(float clip_seconds, bool play_on_awake = false) {
    engine::Scene& scene = h_.scene();
    scene.BeginCreation();
    auto& source = scene.CreateObject("Sonido").AddComponent<AudioSource>(AudioClip::Silence("clip", clip_seconds));
    source.play_on_awake = play_on_awake;
    scene.EndCreation();
    return source;
  }
  engine::AudioSystem& audio() { return h_.engine().audio(); }

  testing_support::Harness h_;
};

TEST_F(AudioTest, AClipEndsAfterItsLengthOverPitchOfRealFrameTime) {
  struct Case {
    float clip_seconds, pitch;
    int frames_playing;  // at 60 frames a second
  };
  for (const Case& c : {Case{1.0f, 2.0f, 30}, Case{1.0f, 1.0f, 60}, Case{0.5f, 0.5f, 60}, Case{1.0f, -1.0f, 60}}) {
    SCOPED_TRACE("clip " + std::to_string(c.clip_seconds) + " s at pitch " + std::to_string(c.pitch));
    AudioSource& s = Source(c.clip_seconds);
    s.pitch = c.pitch;
    s.Play();
    h_.Step(c.frames_playing - 1);
    EXPECT_TRUE(s.isPlaying());
    h_.Step(2);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
  }
}

TEST_F(AudioTest, ALoopingClipWrapsAndTheTimeScaleDoesNotHoldIt) {
  AudioSource& music = Source(1.0f);
  music.loop = true;
  music.Play();
  h_.engine().time().SetTimeScale(0.0f);  // an in-race menu: sound keeps real time
  h_.Step(150);                           // 2.5 s
  EXPECT_TRUE(music.isPlaying());
  EXPECT_NEAR(music.time(), 0.5f, 1e-3f);
}

TEST_F(AudioTest, PausingHoldsTheClockWhereItIs) {
  AudioSource& engine_note = Source(10.0f);
  AudioSource& click = Source(10.0f);
  click.ignore_listener_pause = true;
  engine_note.Play();
  click.Play();
  h_.Step(30);
  engine_note.Pause();
  h_.Step(60);
  EXPECT_FALSE(engine_note.isPlaying());
  EXPECT_TRUE(engine_note.isPaused());
  EXPECT_NEAR(engine_note.time(), 0.5f, 1e-4f);
  engine_note.UnPause();
  h_.Step(30);
  EXPECT_TRUE(engine_note.isPlaying());
  EXPECT_NEAR(engine_note.time(), 1.0f, 1e-4f);

  // The listener's pause holds every source except those that ignore it.
  audio().SetPaused(true);
  h_.Step(60);
  EXPECT_NEAR(engine_note.time(), 1.0f, 1e-4f);
  EXPECT_NEAR(click.time(), 3.0f, 1e-4f);
  audio().SetPaused(false);
  h_.Step(60);
  EXPECT_NEAR(engine_note.time(), 2.0f, 1e-4f);
}

TEST_F(AudioTest, GlobalVolumeIsClampedAndScalesEverySource) {
  struct Case {
    float asked, kept;
  };
  for (const Case& c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}, Case{0.0f, 0.0f}}) {
    audio().SetVolume(c.asked);
    EXPECT_FLOAT_EQ(audio().volume(), c.kept) << c.asked;
  }
  AudioSource& s = Source(1.0f);
  audio().SetVolume(0.5f);
  s.volume = 0.5f;
  EXPECT_FLOAT_EQ(audio().AudibleVolume(s), 0.25f);
  s.volume = 3.0f;
  EXPECT_FLOAT_EQ(audio().AudibleVolume(s), 0.5f);
  s.mute = true;  // muted: silent, but its clock still runs
  EXPECT_FLOAT_EQ(audio().AudibleVolume(s), 0.0f);
  s.Play();
  h_.Step(6);
  EXPECT_NEAR(s.time(), 0.1f, 1e-4f);
}

TEST_F(AudioTest, SourcesPlayOnEnableAndStopAndLeaveWhenDisabledOrDestroyed) {
  AudioSource& ambience = Source(5.0f, /*play_on_awake=*/true);
  AudioSource& silent = Source(5.0f);
  EXPECT_TRUE(ambience.isPlaying());
  EXPECT_FALSE(silent.isPlaying());
  EXPECT_EQ(audio().sources().size(), 2u);

  ambience.object().SetActive(false);
  EXPECT_FALSE(ambience.isPlaying());
  EXPECT_EQ(audio().sources().size(), 1u);
  ambience.Play();  // an inactive source cannot play
  EXPECT_FALSE(ambience.isPlaying());
  ambience.object().SetActive(true);
  EXPECT_TRUE(ambience.isPlaying());

  h_.scene().Destroy(ambience.object());
  h_.Step();
  EXPECT_EQ(audio().sources().size(), 1u);
  h_.Step(10);  // nothing left that points to the destroyed source
}

// What the window's backend will be told; headless nothing else listens.
class RecordingBackend final : public engine::AudioBackend {
 public:
  explicit RecordingBackend(std::vector<std::string>& events) : events_(events) {}
  void Update(std::span<AudioSource* const> sources, const engine::ListenerState& listener, float dt) override {
    events_.push_back("update " + std::to_string(sources.size()));
    AdvanceClocks(sources, listener, dt);
  }
  void OnPlay(AudioSource&) override { events_.push_back("play"); }
  void OnStop(AudioSource&) override { events_.push_back("stop"); }
  void OnRemoved(AudioSource&) override { events_.push_back("removed"); }
  void PlayOneShot(AudioSource&, std::shared_ptr<const AudioClip> clip, float volume) override {
    events_.push_back("one shot " + clip->name + " " + std::to_string(volume));
  }

 private:
  std::vector<std::string>& events_;
};

TEST_F(AudioTest, TheBackendHearsEveryChangeOfTheSources) {
  std::vector<std::string> events;
  audio().SetBackend(std::make_unique<RecordingBackend>(events));
  AudioSource& s = Source(0.05f);
  s.volume = 0.5f;
  s.Play();
  s.PlayOneShot(AudioClip::Silence("click", 0.1f), 1.0f);
  h_.Step(4);  // the clip runs out inside the backend: no stop is sent for it
  EXPECT_FALSE(s.isPlaying());
  s.Play();
  s.Stop();
  s.object().SetActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"play", "one shot click 0.500000", "update 1", "update 1", "update 1",
                                              "update 1", "play", "stop", "removed"}));
  audio().SetBackend(nullptr);  // back to the null backend
  s.object().SetActive(true);
  EXPECT_EQ(events.size(), 9u);
}

}  // namespace
