#pragma once
// Counts the one-shot sounds a screen plays (clicks, the till), by the name of their clip: set it
// as the engine's audio backend for the test.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.hpp"
#include "engine/resources/AudioClip.hpp"

namespace testing_support {

class ContadorSonidos final : public engine::AudioBackend {
 public:
  explicit ContadorSonidos(std::map<std::string, int>& cuentas) : cuentas_(cuentas) {}
  void Update(std::span<engine::AudioSource* const> sources, const engine::ListenerState& listener,
              float dt) override {
    AdvanceClocks(sources, listener, dt);
  }
  void PlayOneShot(engine::AudioSource&, std::shared_ptr<const engine::AudioClip> clip, float) override {
    ++cuentas_[clip ? clip->name : std::string()];
  }

 private:
  std::map<std::string, int>& cuentas_;
};

}  // namespace testing_support
