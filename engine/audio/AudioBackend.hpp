#pragma once
// What turns the playing sources into sound. Headless, the null backend only keeps each
// source's clock; the window's backend mixes the same sources into the sound device. Both follow
// the same clock rules (AdvanceClock), so "is the start sound still playing" answers alike.

#include <memory>
#include <span>

namespace engine {

struct AudioClip;
class AudioSource;

// What the listener hears as a whole this frame.
struct ListenerState {
  float volume = 1.0f;  // 0..1, multiplies every source
  bool paused = false;  // every source stands still, except those that ignore the pause
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Once a frame, after the scenes' updates, with the enabled sources: moves the playing ones on
  // by the frame's real (unscaled) time and mixes what the listener hears.
  virtual void Update(std::span<AudioSource* const> sources, const ListenerState& listener, float unscaled_delta) = 0;
  // A source started its clip at its current time.
  virtual void OnPlay(AudioSource& /*source*/) {}
  // A source was stopped by the game (not when its clip ran out inside Update).
  virtual void OnStop(AudioSource& /*source*/) {}
  // A source left: disabled, deactivated or destroyed. A backend drops anything it keeps for it.
  virtual void OnRemoved(AudioSource& /*source*/) {}
  // A clip played once over whatever the source plays, at the source's place and this volume.
  virtual void PlayOneShot(AudioSource& /*source*/, std::shared_ptr<const AudioClip> /*clip*/, float /*volume*/) {}

 protected:
  // Moves a playing, unpaused source's clip time on by seconds × pitch. A clip that runs out
  // starts over when it loops, and otherwise stops (time back to 0).
  static void AdvanceClock(AudioSource& source, float seconds);
  // AdvanceClock for every source the listener's pause does not hold.
  static void AdvanceClocks(std::span<AudioSource* const> sources, const ListenerState& listener, float seconds);
};

}  // namespace engine
