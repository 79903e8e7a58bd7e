/*
 * Builds clips of silence, with zeroed samples sized from a duration, a rate and a channel count.
 */
#include "engine/resources/AudioClip.hpp"

#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, float seconds, int sample_rate, int channels) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sample_rate = sample_rate;
  clip->channels = channels;
  if (sample_rate > 0 && channels > 0 && seconds > 0.0f && std::isfinite(seconds)) {
    // 0.5 s at 44100 Hz in stereo gives 22050 frames, hence 44100 samples.
    const auto frames = static_cast<std::size_t>(std::llround(static_cast<double>(seconds) * sample_rate));
    clip->samples.assign(frames * static_cast<std::size_t>(channels), 0.0f);
  }
  return clip;
}

}  // namespace engine
