/*
 * Keeps the mixer's voices in step with the game's audio sources. A source has one voice of its
 * own, found by its address, besides the one-shots that carry the same address. OnPlay and OnStop
 * act at once, and Update repeats the match each frame, starting, refreshing or freeing voices.
 * These changes happen under a Guard, since the device's thread reads the same voices.
 */
#include "engine/platform/MixingAudioBackend.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/resources/AudioClip.hpp"

namespace engine::platform {
namespace {

// What a source sounds at: its volume within 0..1 × the listener's, nothing when muted (the same
// rule the audio system states).
float SourceGain(const AudioSource& source, float listener_volume) {
  // Written as !(volume > 0) so that NaN, like zero and negatives, gives silence.
  if (source.mute || !(source.volume > 0.0f)) return 0.0f;
  return std::min(source.volume, 1.0f) * listener_volume;
}

float Clamp01(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

}  // namespace

// Holds the backend's lock for one scope, so the early returns below release it too. Find,
// FreeSlot and Start don't lock; their callers hold a Guard.
class MixingAudioBackend::Guard {
 public:
  explicit Guard(MixingAudioBackend& backend) : backend_(backend) { backend_.Lock(); }
  ~Guard() { backend_.Unlock(); }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  MixingAudioBackend& backend_;
};

MixingAudioBackend::MixingAudioBackend(int device_rate) : mixer_(device_rate, kVoices) {}

// One-shots are skipped, so playing or stopping a source leaves the effects it has launched alone.
MixVoice* MixingAudioBackend::Find(const void* owner) {
  for (MixVoice& v : mixer_.voices()) {
    if (v.active && !v.one_shot && v.owner == owner) return &v;
  }
  return nullptr;
}

MixVoice* MixingAudioBackend::FreeSlot() {
  for (MixVoice& v : mixer_.voices()) {
    if (!v.active) return &v;
  }
  return nullptr;  // every voice busy: the new sound is dropped
}

void MixingAudioBackend::Start(MixVoice& voice, const AudioSource& source) {
  voice.owner = &source;
  voice.one_shot = false;
  voice.active = true;
  voice.finished = false;
  voice.clip = source.clip;
  const int rate = source.clip ? source.clip->sample_rate : AudioClip::kDefaultSampleRate;
  // The position counts the clip's own frames, not the device's: 2.0 s into a 22050 Hz clip is
  // frame 44100. If the clip has just 44100 frames, it is pulled back to 44099, the last one.
  voice.position = static_cast<double>(source.time()) * rate;
  // A clip played backwards starts at its end: its last frame, so the first buffer has one.
  const auto frames = static_cast<double>(source.clip ? source.clip->frames() : 0);
  if (voice.position >= frames) voice.position = frames > 1.0 ? frames - 1.0 : 0.0;
  voice.applied_gain = 0.0f;  // fades in over the first buffer
}

void MixingAudioBackend::Update(std::span<AudioSource* const> sources, const ListenerState& listener,
                                float unscaled_delta) {
  // Runs first so the loop below sees which clips have just ended; it is given no voices, so it
  // stays outside the lock.
  AdvanceClocks(sources, listener, unscaled_delta);
  Guard guard(*this);
  listener_ = listener;
  for (AudioSource* source : sources) {
    MixVoice* voice = Find(source);
    const bool sounding = source->isPlaying() || source->isPaused();
    if (!sounding || !source->clip) {
      if (voice) {
        voice->active = false;
        voice->clip.reset();
      }
      continue;
    }
    // Covers a clip swapped while playing, which restarts in the same slot, and a source that
    // found no free voice earlier, which joins now at its current clock.
    if (!voice || voice->clip != source->clip) {
      if (!voice) voice = FreeSlot();
      if (!voice) continue;
      Start(*voice, *source);
    }
    voice->loop = source->loop;
    voice->pitch = source->pitch;
    voice->gain = SourceGain(*source, listener.volume);
    voice->paused = source->isPaused() || (listener.paused && !source->ignore_listener_pause);
  }
  // One-shots: done ones free their slot; the rest follow the listener.
  for (MixVoice& v : mixer_.voices()) {
    if (!v.active || !v.one_shot) continue;
    if (v.finished) {
      v.active = false;
      v.clip.reset();
      continue;
    }
    // The owner is read through its pointer, so a source must pass through OnRemoved before it is
    // destroyed. Gain and pitch stay as PlayOneShot set them.
    const auto* owner = static_cast<const AudioSource*>(v.owner);
    v.paused = listener.paused && !owner->ignore_listener_pause;
  }
}

void MixingAudioBackend::OnPlay(AudioSource& source) {
  if (!source.clip) return;
  Guard guard(*this);
  MixVoice* voice = Find(&source);
  if (!voice) voice = FreeSlot();
  if (!voice) return;
  Start(*voice, source);
  voice->loop = source.loop;
  voice->pitch = source.pitch;
  voice->gain = SourceGain(source, listener_.volume);
  voice->paused = false;
}

void MixingAudioBackend::OnStop(AudioSource& source) {
  Guard guard(*this);
  if (MixVoice* voice = Find(&source)) {
    voice->active = false;
    voice->clip.reset();
  }
}

void MixingAudioBackend::OnRemoved(AudioSource& source) {
  Guard guard(*this);
  // Unlike OnStop this ends the one-shots too, because their owner pointer would outlive the
  // source.
  for (MixVoice& v : mixer_.voices()) {
    if (v.active && v.owner == &source) {
      v.active = false;
      v.clip.reset();
    }
  }
}

void MixingAudioBackend::PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volume) {
  if (!clip) return;
  Guard guard(*this);
  MixVoice* voice = FreeSlot();
  if (!voice) return;
  voice->owner = &source;
  voice->one_shot = true;
  voice->active = true;
  voice->finished = false;
  voice->paused = false;
  voice->loop = false;
  voice->pitch = source.pitch;
  voice->clip = std::move(clip);
  voice->position = 0.0;
  voice->gain = source.mute ? 0.0f : Clamp01(volume) * listener_.volume;
  // Starts at full gain, without the fade-in that Start gives, so the first moments of a short
  // effect are heard.
  voice->applied_gain = voice->gain;
}

}  // namespace engine::platform
