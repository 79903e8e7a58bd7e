/*
 * Resamples the playing voices and sums them into one stereo buffer. Mix clears the buffer, lets
 * each playable voice add to it, and limits the range only after the last one, so voices of
 * opposite sign can cancel first. Position and last gain stay in the voice between calls, which
 * joins one buffer to the next.
 */
#include "engine/platform/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/resources/AudioClip.hpp"

namespace engine::platform {

AudioMixer::AudioMixer(int device_rate, std::size_t voice_count)
    : device_rate_(device_rate > 0 ? device_rate : AudioClip::kDefaultSampleRate), voices_(voice_count) {}

void AudioMixer::MixVoiceInto(MixVoice& voice, float* out, int frames) {
  const AudioClip& clip = *voice.clip;
  const auto length = static_cast<double>(clip.frames());
  const int channels = clip.channels;
  if (length <= 0.0 || channels <= 0 || clip.sample_rate <= 0) {
    voice.finished = true;
    return;
  }
  // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device steps 0.5.
  const double step = static_cast<double>(voice.pitch) * clip.sample_rate / device_rate_;
  const float* samples = clip.samples.data();
  const auto last = static_cast<std::size_t>(length) - 1;
  const int right = channels > 1 ? 1 : 0;
  const float from = voice.applied_gain;
  const float to = voice.gain;
  const float ramp = (to - from) / static_cast<float>(frames);
  double pos = voice.position;
  for (int i = 0; i < frames; ++i) {
    if (pos < 0.0 || pos >= length) {
      if (!voice.loop) {
        voice.finished = true;
        break;
      }
      // fmod keeps the sign of its first argument: in a 100-frame clip -0.5 stays -0.5, and adding
      // the length gives 99.5.
      pos = std::fmod(pos, length);
      if (pos < 0.0) pos += length;
    }
    // Counting from i + 1 ends the buffer on the target: 0 to 1 over 4 frames gives 0.25, 0.5,
    // 0.75, 1.
    const float gain = from + ramp * static_cast<float>(i + 1);
    // A silent voice skips sampling but still advances, so it keeps its time.
    if (gain != 0.0f) {
      const auto i0 = static_cast<std::size_t>(pos);
      const std::size_t i1 = i0 < last ? i0 + 1 : (voice.loop ? 0 : last);
      const auto t = static_cast<float>(pos - static_cast<double>(i0));
      const float* a = samples + i0 * static_cast<std::size_t>(channels);
      const float* b = samples + i1 * static_cast<std::size_t>(channels);
      out[2 * i] += (a[0] + (b[0] - a[0]) * t) * gain;
      out[2 * i + 1] += (a[right] + (b[right] - a[right]) * t) * gain;
    }
    pos += step;
  }
  voice.position = pos;
  voice.applied_gain = to;
}

void AudioMixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
  for (MixVoice& voice : voices_) {
    if (!voice.active || voice.paused || voice.finished || !voice.clip) continue;
    MixVoiceInto(voice, out, frames);
  }
  for (float* s = out; s != out + static_cast<std::ptrdiff_t>(frames) * kChannels; ++s)
    *s = std::clamp(*s, -1.0f, 1.0f);
}

}  // namespace engine::platform
