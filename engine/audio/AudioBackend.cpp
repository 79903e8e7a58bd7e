/*
 * Moves the sources' clip clocks on by the frame time, writing straight to their private play
 * state, and decides when a clip loops or ends.
 */
#include "engine/audio/AudioBackend.hpp"

#include <cmath>

#include "engine/audio/AudioSource.hpp"
#include "engine/resources/AudioClip.hpp"

namespace engine {

void AudioBackend::AdvanceClock(AudioSource& source, float seconds) {
  if (!source.playing_ || source.paused_) return;
  const double length = source.clip ? source.clip->length() : 0.0;
  // Stopping here also keeps a zero length away from fmod below.
  if (length <= 0.0) {
    source.playing_ = false;
    source.time_ = 0.0;
    return;
  }
  double t = source.time_ + static_cast<double>(seconds) * source.pitch;
  if (t >= length || t < 0.0) {
    if (!source.loop) {
      source.playing_ = false;
      source.time_ = 0.0;
      return;
    }
    // fmod keeps the sign: in a 4 s looping clip 9 becomes 1, while -1 stays -1 until the length
    // is added, giving 3.
    t = std::fmod(t, length);
    if (t < 0.0) t += length;
  }
  source.time_ = t;
}

void AudioBackend::AdvanceClocks(std::span<AudioSource* const> sources, const ListenerState& listener, float seconds) {
  for (AudioSource* source : sources) {
    if (listener.paused && !source->ignore_listener_pause) continue;
    AdvanceClock(*source, seconds);
  }
}

}  // namespace engine
