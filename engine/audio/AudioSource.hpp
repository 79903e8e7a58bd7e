#pragma once
// A sound player on an object: the engine note of a car, the skid, the click of the menus, the
// music. It plays its clip from a clock of its own (seconds into the clip), which moves on by the
// real frame time × pitch, so a time scale of 0 does not hold it: the race's menus pause the
// engine sounds themselves. It joins the audio system while enabled; disabling it stops it.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/resources/AudioClip.hpp"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<AudioClip> clip_) : clip(std::move(clip_)) {}

  void OnEnable() override;
  void OnDisable() override;

  // From the start of the clip (the end, at a negative pitch), also when already playing. Does
  // nothing without a clip or while the source is not active and enabled.
  void Play();
  void Stop();
  // Holds the clip where it is; UnPause goes on from there.
  void Pause();
  void UnPause();
  // The clip once, over whatever the source plays, at volume × volume_scale.
  void PlayOneShot(std::shared_ptr<AudioClip> one_shot, float volume_scale = 1.0f);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(time_); }
  void SetTime(float seconds);

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0..1 (values outside are clamped when mixed)
  float pitch = 1.0f;   // playback speed: 2 plays the clip in half its length
  bool loop = false;
  bool mute = false;                   // plays on silently: its clock keeps moving
  bool play_on_awake = true;           // starts each time it becomes enabled
  bool ignore_listener_pause = false;  // keeps playing while the listener is paused (menu clicks)

 private:
  friend class AudioBackend;

  bool playing_ = false;
  bool paused_ = false;
  bool registered_ = false;
  double time_ = 0.0;  // a double, so a long music loop does not drift
};

}  // namespace engine
