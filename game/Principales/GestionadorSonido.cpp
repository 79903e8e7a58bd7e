/*
 * Handles two groups of sources: named ones held in pointers, and the engine sounds Start collects
 * by tag. A routine launches the start sound and Update cuts it once the release flag is up.
 * ActivarEfectosSonidos silences or restores both groups and consults the same flag for the start
 * sound.
 */
#include "game/Principales/GestionadorSonido.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/Referencias.hpp"

namespace {
void Silenciar(engine::AudioSource* sonido, bool mute) {
  if (sonido) sonido->mute = mute;
}
}  // namespace

void GestionadorSonido::Start() {
  if (!script_gestionador_salida) script_gestionador_salida = Referencias::script_gestionar_salida;
  array_sonidos.clear();
  array_sonidos.reserve(numero_sonidos_motor_previstos);
  scene().FindAllWithTag(tag_sonido_motor, array_sonidos);
  array_sonidos_coches.clear();
  array_sonidos_coches.reserve(array_sonidos.size());
  for (engine::Object* o : array_sonidos) {
    // Tagged objects without an audio source are left out, so positions in the two vectors need
    // not match.
    if (auto* fuente = o->GetComponent<engine::AudioSource>()) array_sonidos_coches.push_back(fuente);
  }
  StartRoutine(SecuenciaSalida());
}

engine::Routine GestionadorSonido::SecuenciaSalida() {
  if (sonido_salida) sonido_salida->Play();
  co_await engine::WaitSeconds(duracion_secuencia_salida);
}

bool GestionadorSonido::SalidaPermitida() const {
  return script_gestionador_salida && script_gestionador_salida->GetSalidaPermitida();
}

void GestionadorSonido::Update() {
  if (sonido_salida && SalidaPermitida() && sonido_salida->isPlaying()) sonido_salida->Stop();
}

void GestionadorSonido::ActivarEfectosSonidos(bool b) {
  const bool mute = !b;
  Silenciar(sonido_derrape_player, mute);
  Silenciar(sonido_ambiente_0, mute);
  Silenciar(sonido_ambiente_1, mute);
  Silenciar(sonido_viento, mute);
  for (engine::AudioSource* motor : array_sonidos_coches) {
    // Engines of cars whose sound is switched off stay as they are.
    if (!motor->isActiveAndEnabled()) continue;
    // Engines are paused rather than muted, so each picks up where it left off.
    if (b) {
      motor->UnPause();
    } else {
      motor->Pause();
    }
  }
  // Handled last, so a missing start sound skips nothing else.
  if (!sonido_salida) return;
  if (!b) {
    sonido_salida->mute = true;
  } else if (SalidaPermitida() && sonido_salida->isPlaying()) {
    sonido_salida->Stop();
  } else {
    sonido_salida->mute = false;
  }
}
