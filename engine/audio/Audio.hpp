#pragma once
// Sound as a whole: the listener's volume (the game's sound setting) and pause, the enabled
// sources, and the backend that plays them. The engine calls Update once a frame.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.hpp"

namespace engine {

class AudioSource;

class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  float volume() const { return listener_.volume; }
  // Kept within 0..1.
  void SetVolume(float v) { listener_.volume = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
  bool paused() const { return listener_.paused; }
  void SetPaused(bool paused) { listener_.paused = paused; }

  // The window puts its sound-device backend here; null goes back to the null backend.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  // Advances every playing source by the frame time (real time: the time scale does not apply).
  void Update(float unscaled_delta);

  // Sources join while enabled (AudioSource does this itself).
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  const std::vector<AudioSource*>& sources() const { return sources_; }

  // What a source sounds at: its volume within 0..1 × the listener's, 0 when muted.
  float AudibleVolume(const AudioSource& source) const;

 private:
  static constexpr std::size_t kExpectedSources = 64;  // a race: 20 engines, effects, music

  ListenerState listener_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
};

}  // namespace engine
