#pragma once
// The menus' background music: one player for the whole run. The first one created survives every
// later scene load, so the music runs on without a restart from menu to menu; one created later
// (the menu scene built again) finds it and removes itself. It is silent exactly while the career
// store says menu music must not play (a race clears that flag; the main menu sets it again).

#include <memory>

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

class MusicaFondo : public engine::Component {
 public:
  static constexpr float volumen_musica = 0.5f;  // 0..1
  inline static const char* const tag_objeto_musica_fondo = "ObjetoMusicaFondo";

  void Awake() override;
  void Start() override;
  void Update() override;

  std::shared_ptr<engine::AudioClip> sound_clip;  // the music (scene)
  engine::AudioSource* sound_source = nullptr;

 private:
  bool duplicado_ = false;
};
