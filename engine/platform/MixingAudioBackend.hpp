#pragma once
// The sound of the playing sources, for a real sound device. Each game frame it moves the
// sources' clocks on by the shared rules (AdvanceClocks, so a clip "ends" when it would headless
// too) and hands the mixer what each source now plays: its clip, loudness (volume × the
// listener's, nothing when muted), pitch, loop and pause. The mixer keeps its own read position
// per voice, set from the source's clock when the source starts a clip; when the race runs faster
// than real time the game's clocks run ahead of the sound, which is cut when the game says the
// clip has ended. A device subclass provides the lock that keeps the device's thread out while
// the voices change, and calls Render from that thread.

#include <cstddef>
#include <memory>
#include <span>

#include "engine/audio/AudioBackend.hpp"
#include "engine/platform/AudioMixer.hpp"

namespace engine::platform {

class MixingAudioBackend : public AudioBackend {
 public:
  static constexpr std::size_t kVoices = 128;  // a race: twenty engines, effects, music, one-shots

  explicit MixingAudioBackend(int device_rate);

  void Update(std::span<AudioSource* const> sources, const ListenerState& listener, float unscaled_delta) override;
  void OnPlay(AudioSource& source) override;
  void OnStop(AudioSource& source) override;
  void OnRemoved(AudioSource& source) override;
  void PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volume) override;

  // The device's thread asks for the next `frames` stereo frames (holding the lock already).
  void Render(float* out, int frames) { mixer_.Mix(out, frames); }

  // What the mixer holds (tests look; take the lock around it on a live device).
  const AudioMixer& mixer() const { return mixer_; }

 protected:
  // Keep the device's thread out while voices change. Nothing to keep out without a device.
  virtual void Lock() {}
  virtual void Unlock() {}

 private:
  class Guard;

  MixVoice* Find(const void* owner);
  MixVoice* FreeSlot();
  void Start(MixVoice& voice, const AudioSource& source);

  AudioMixer mixer_;
  ListenerState listener_;
};

}  // namespace engine::platform
