/*
 * Keeps the list of registered sources and hands it, with the listener's state, to the backend on
 * each Update. The list holds plain pointers, so a source must unregister before it dies.
 */
#include "engine/audio/Audio.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/NullAudioBackend.hpp"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) { sources_.reserve(kExpectedSources); }

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // backend_ is never left null, because Update and Unregister call through it unchecked.
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::Update(float unscaled_delta) { backend_->Update(sources_, listener_, unscaled_delta); }

void AudioSystem::Register(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  auto it = std::find(sources_.begin(), sources_.end(), &source);
  if (it == sources_.end()) return;
  sources_.erase(it);
  backend_->OnRemoved(source);
}

float AudioSystem::AudibleVolume(const AudioSource& source) const {
  if (source.mute || !(source.volume > 0.0f)) return 0.0f;  // also a volume that is not a number
  // With the listener at 0.5, a source volume of 1.5 counts as 1.0 and sounds at 0.5.
  return std::min(source.volume, 1.0f) * listener_.volume;
}

}  // namespace engine
