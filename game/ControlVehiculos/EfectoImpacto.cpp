/*
 * Runs a crash as two separate jobs, the body spin and a single pending skid action, and leaves
 * the update list when neither is due. ActivarImpacto and DesactivarImpacto only set state and ask
 * for the sound; Update does the work in later calls. Ending the impact hands the body over to
 * EnderezarCoche.
 */
#include "game/ControlVehiculos/EfectoImpacto.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/EnderezarCoche.hpp"

void EfectoImpacto::Awake() {
  script_coche = GetComponent<ControlCoche>();
  script_enderezar_coche = GetComponent<EnderezarCoche>();
  ApartarseSiNadaQueHacer();
}

void EfectoImpacto::Start() {
  if (object().tag() != tag_player) return;
  es_player = true;
  if (engine::Object* sonido = scene().Find(nombre_sonido_frenada))
    sonido_frenada = sonido->GetComponent<engine::AudioSource>();
}

void EfectoImpacto::Update() {
  // An action is only ever asked for after the sound pointer has been tested, so it is used here
  // without another test.
  if (accion_frenada_ != AccionFrenada::ninguna && engine().time().frameCount() > frame_accion_frenada_) {
    if (accion_frenada_ == AccionFrenada::reproducir) {
      sonido_frenada->Play();
    } else {
      sonido_frenada->Stop();
    }
    accion_frenada_ = AccionFrenada::ninguna;
  }
  if (!activar_impacto || !mesh_coche) {
    ApartarseSiNadaQueHacer();
    return;
  }
  engine::Transform& cuerpo = mesh_coche->transform();
  // The body turns about the car's up axis; only its yaw is kept, it never tilts in the spin.
  const float grados = velocidad_giro * engine().time().delta();
  cuerpo.SetRotation(glm::angleAxis(glm::radians(grados), transform().up()) * cuerpo.rotation());
  cuerpo.SetLocalEulerAngles(engine::Vec3(0.0f, cuerpo.localEulerAngles().y, 0.0f));
  if (es_player && sonido_frenada) {
    // At -100 degrees/s the pitch is -0.01 * -100 = 1.0; a positive spin gives a negative product,
    // which the clamp lifts to 0.8.
    sonido_frenada->pitch = std::clamp(factor_tono_frenada * velocidad_giro, tono_frenada_minimo, tono_frenada_maximo);
  }
}

void EfectoImpacto::ActivarImpacto() {
  if (humo) humo->SetActive(true);
  if (es_player && sonido_frenada && !sonido_frenada->isPlaying()) PedirFrenada(AccionFrenada::reproducir);
  activar_impacto = true;
  SetUpdating(true);
}

void EfectoImpacto::DesactivarImpacto() {
  // A failed engine keeps smoking after the crash.
  if (humo && !(script_coche && script_coche->GetFalloMotor())) humo->SetActive(false);
  velocidad_giro = 0.0f;
  activar_impacto = false;
  if (es_player && sonido_frenada) PedirFrenada(AccionFrenada::detener);
  if (script_enderezar_coche) script_enderezar_coche->SetEnabled(true);
}

void EfectoImpacto::ApartarseSiNadaQueHacer() {
  // A pending skid stop keeps the updates coming after the impact has ended, or the sound would
  // play on.
  if (!activar_impacto && accion_frenada_ == AccionFrenada::ninguna) SetUpdating(false);
}

void EfectoImpacto::PedirFrenada(AccionFrenada accion) {
  // There is one slot, so a stop asked for in the same frame as a start replaces it.
  accion_frenada_ = accion;
  frame_accion_frenada_ = engine().time().frameCount();
  SetUpdating(true);
}
