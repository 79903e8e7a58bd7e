/*
 * Enlarges a picture whenever it is enabled and shrinks it back in Update, playing a sound as it
 * settles. Awake must record the final size before OnEnable multiplies it.
 */
#include "game/Genericos/EfectoZoom.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/RectLayout.hpp"

void EfectoZoom::Awake() {
  rect_ = GetComponent<engine::ui::RectLayout>();
  if (rect_) tamano_final_ = rect_->size;
  if (engine::Object* o = scene().Find(nombre_sonido_impacto)) sonido_impacto_ = o->GetComponent<engine::AudioSource>();
}

void EfectoZoom::OnEnable() {
  if (!rect_) return;
  rect_->size = tamano_final_ * multiplicador_inicial;
  encogiendo_ = true;
}

void EfectoZoom::Update() {
  if (!encogiendo_ || !rect_) return;
  // The width shrinks by `velocidad` units a second; the height keeps the picture's proportions.
  const float ancho = std::max(tamano_final_.x, rect_->size.x - velocidad * engine().time().delta());
  // The guard avoids dividing by a zero width. For a final width of 100, a width of 300 gives a
  // scale of 3, and at 600 units a second it settles in about a third of a second.
  const float escala = tamano_final_.x > 0.0f ? ancho / tamano_final_.x : 1.0f;
  rect_->size = tamano_final_ * escala;
  if (ancho <= tamano_final_.x) {
    rect_->size = tamano_final_;
    encogiendo_ = false;
    if (sonido_impacto_) sonido_impacto_->PlayOneShot(sonido_impacto_->clip, 1.0f);
  }
}
