#pragma once
// The headless backend: no sound device, only the clocks of the playing sources, so a clip ends
// (and a delayed scene load that waits for the click sound's length lines up) as it would with
// sound.

#include "engine/audio/AudioBackend.hpp"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
  void Update(std::span<AudioSource* const> sources, const ListenerState& listener, float unscaled_delta) override {
    AdvanceClocks(sources, listener, unscaled_delta);
  }
};

}  // namespace engine
