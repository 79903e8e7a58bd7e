/*
 * Ties a source's membership of the audio system to its being enabled, and keeps the play state
 * that the backend's clock moves on. Each start and stop is passed to the backend once the state
 * is set.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/audio/Audio.hpp"
#include "engine/core/Engine.hpp"

namespace engine {

void AudioSource::OnEnable() {
  engine().audio().Register(*this);
  registered_ = true;
  if (play_on_awake) Play();
}

void AudioSource::OnDisable() {
  // Stopping before leaving means the backend gets OnStop ahead of OnRemoved.
  Stop();
  if (registered_) engine().audio().Unregister(*this);
  registered_ = false;
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  playing_ = true;
  paused_ = false;
  time_ = pitch < 0.0f ? clip->length() : 0.0;
  engine().audio().backend().OnPlay(*this);
}

void AudioSource::Stop() {
  // A paused source still counts as playing, so stopping it tells the backend; stopping an idle
  // one does not.
  const bool was_playing = playing_;
  playing_ = false;
  paused_ = false;
  time_ = 0.0;
  if (was_playing) engine().audio().backend().OnStop(*this);
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> one_shot, float volume_scale) {
  if (!one_shot || !isActiveAndEnabled()) return;
  engine().audio().backend().PlayOneShot(*this, std::move(one_shot), volume * volume_scale);
}

void AudioSource::SetTime(float seconds) {
  const double length = clip ? clip->length() : 0.0;
  // Without a clip the length is 0, so the time becomes 0 whatever was asked.
  time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
}

}  // namespace engine
