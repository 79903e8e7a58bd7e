/*
 * Connects the mixer to an SDL sound device. Open starts SDL's audio, opens the device with Fill
 * as its callback and unpauses it; from then on SDL's thread calls Fill, which renders into SDL's
 * buffer.
 */
#include "engine/platform/SdlAudioBackend.hpp"

#include <SDL.h>

namespace engine::platform {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no sound system: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioMixer::kChannels;
  want.samples = kBufferFrames;
  want.callback = &SdlAudioBackend::Fill;
  // The callback keeps this raw pointer; the object stays at its heap address when the unique_ptr
  // is returned.
  want.userdata = backend.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device really takes.
  backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (backend->device_ == 0) {
    error = std::string("no sound device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  backend->driver_ = driver ? driver : "?";
  // SDL opens a device paused, so no callback runs before this call.
  SDL_PauseAudioDevice(backend->device_, 0);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  // A failed Open has already quit the subsystem and left device_ at 0, so the quit isn't done
  // twice. The device closes here because its callback uses the mixer, which the base class
  // destroys afterwards.
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudioBackend::Lock() { SDL_LockAudioDevice(device_); }
void SdlAudioBackend::Unlock() { SDL_UnlockAudioDevice(device_); }

void SdlAudioBackend::Fill(void* self, std::uint8_t* stream, int bytes) {
  // For stereo floats, 8192 bytes / (4 × 2) = 1024 frames.
  const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels);
  static_cast<SdlAudioBackend*>(self)->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine::platform
