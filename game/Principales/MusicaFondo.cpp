/*
 * Keeps a single music player alive across scenes. Awake decides whether this copy stays or goes,
 * Start sets up and plays the source of the one that stays, and Update carries the menu-music flag
 * over to its mute switch every frame.
 */
#include "game/Principales/MusicaFondo.hpp"

#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

void MusicaFondo::Awake() {
  engine::SceneManager& escenas = engine().scenes();
  std::vector<engine::Object*> reproductores;
  if (escenas.active()) escenas.active()->FindAllWithTag(tag_objeto_musica_fondo, reproductores);
  // A surviving player sits in the persistent scene; when that is also the active one, a second
  // search would gather the same objects twice.
  if (escenas.active() != &escenas.persistent())
    escenas.persistent().FindAllWithTag(tag_objeto_musica_fondo, reproductores);
  if (reproductores.size() > 1) {
    // A player already runs: this copy goes before it ever sounds.
    duplicado_ = true;
    object().SetActive(false);
    scene().Destroy(object());
    return;
  }
  escenas.DontDestroyOnLoad(object());
  sound_source = GetComponent<engine::AudioSource>();
  if (!sound_source) {
    sound_source = &object().AddComponent<engine::AudioSource>();
    sound_source->play_on_awake = false;
  }
}

void MusicaFondo::Start() {
  // The flag set in Awake keeps a discarded copy silent should Start still reach it.
  if (duplicado_ || !sound_source) return;
  sound_source->volume = volumen_musica;
  sound_source->clip = sound_clip;
  sound_source->loop = true;
  if (!sound_source->isPlaying()) sound_source->Play();
}

void MusicaFondo::Update() {
  if (sound_source) sound_source->mute = !DatosGenerales::reproducir_musica_menus;
}
