#pragma once
// The mix the sound device plays: a fixed set of voices, each one clip read from its own position
// at its own speed (pitch, and the clip's rate against the device's, by linear interpolation),
// at its own gain, summed into interleaved stereo floats. A voice that loops wraps; one that does
// not stops at its clip's end and is marked finished. Gain changes are ramped over one buffer, so
// muting an engine note does not click. The mixer never allocates or frees while it mixes: clips
// are held and released by whoever fills the voices.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
struct AudioClip;
}

namespace engine::platform {

struct MixVoice {
  const void* owner = nullptr;  // what the voice plays for (a source), to find it again
  bool one_shot = false;        // a clip played once over the owner's own clip
  bool active = false;          // false: a free slot
  bool paused = false;          // holds its position, silent
  bool finished = false;        // ran out (not looping); silent until restarted
  bool loop = false;
  std::shared_ptr<const AudioClip> clip;
  double position = 0.0;      // frames into the clip
  float pitch = 1.0f;         // playback speed; negative plays backwards
  float gain = 0.0f;          // target loudness
  float applied_gain = 0.0f;  // loudness the last buffer ended at
};

class AudioMixer {
 public:
  static constexpr int kChannels = 2;  // the device is stereo

  AudioMixer(int device_rate, std::size_t voice_count);

  // Fills `frames` stereo frames of `out` (2 × frames floats), each sample within -1..1.
  void Mix(float* out, int frames);

  int deviceRate() const { return device_rate_; }
  std::vector<MixVoice>& voices() { return voices_; }
  const std::vector<MixVoice>& voices() const { return voices_; }

 private:
  void MixVoiceInto(MixVoice& voice, float* out, int frames);

  int device_rate_;
  std::vector<MixVoice> voices_;
};

}  // namespace engine::platform
