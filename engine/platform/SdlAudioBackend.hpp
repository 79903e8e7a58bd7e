#pragma once
// The sound device (SDL2): stereo floats at 44.1 kHz, filled from the mixer on SDL's audio
// thread. The game's frame changes the voices under SDL's device lock, so the audio thread never
// sees a voice half set.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/MixingAudioBackend.hpp"

namespace engine::platform {

class SdlAudioBackend final : public MixingAudioBackend {
 public:
  static constexpr int kSampleRate = 44100;   // frames per second
  static constexpr int kBufferFrames = 1024;  // frames per device callback (~23 ms)

  // Opens the default sound device and starts it. Null, with the reason in `error`, when there is
  // none: the game then keeps the null backend and runs silent.
  static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  const std::string& deviceDriver() const { return driver_; }

 protected:
  void Lock() override;
  void Unlock() override;

 private:
  SdlAudioBackend() : MixingAudioBackend(kSampleRate) {}
  static void Fill(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;  // SDL's device id; 0 for none
  std::string driver_;
};

}  // namespace engine::platform
