/*
 * Runs the banner as a small state machine of three flags, advanced by Update: opening, holding,
 * closing. Aparecer starts the opening; when the hold runs out, Update calls Desaparecer, which
 * starts the closing. Each moving phase has its own running width, and both are reset when their
 * phase ends so the next message starts afresh.
 */
#include "game/GUI/EfectoMensajesCarrera.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/Utilidades/Utilidades.hpp"

void EfectoMensajesCarrera::Awake() {
  if (engine::Object* sonido = scene().Find(nombre_sonido_mensaje)) {
    sonido_mensaje = sonido->GetComponent<engine::AudioSource>();
  }
  layout_fondo_ = fondo ? fondo->object().GetComponent<engine::ui::RectLayout>() : nullptr;
  // The full width must be read before the background is collapsed to zero below.
  if (layout_fondo_) ancho_original = layout_fondo_->size.x;
  aux_des = ancho_original;
  EstablecerAncho(0.0f);
  object().SetActive(false);
}

void EfectoMensajesCarrera::Update() {
  const float dt = engine().time().delta();
  if (aparecer && !esperar_con_mensaje_totalmente_visible) {
    // At 2000 units per second, a background 600 wide opens in 0.3 s.
    aux += smooth_aparicion * dt;
    EstablecerAncho(aux);
    if (aux >= ancho_original) {
      // The last step can overshoot, so the width is set back to the exact full value.
      EstablecerAncho(ancho_original);
      aux = 0.0f;
      esperar_con_mensaje_totalmente_visible = true;
      if (sonido_mensaje) Utilidades::ActivarSonido(*sonido_mensaje);
    }
  } else if (esperar_con_mensaje_totalmente_visible) {
    tiempo_espera_ += dt;
    if (tiempo_espera_ > duracion_mensaje_visible) {
      tiempo_espera_ = 0.0f;
      esperar_con_mensaje_totalmente_visible = false;
      aparecer = false;
      // This sets `desaparecer`, so the block below already starts shrinking the bar in this same
      // frame.
      Desaparecer();
    }
  }

  if (desaparecer) {
    aux_des -= smooth_desaparicion * dt;
    EstablecerAncho(aux_des);
    if (aux_des <= 0.0f) {
      EstablecerAncho(0.0f);
      desaparecer = false;
      // Closing counts down from here, so it is refilled before the banner hides.
      aux_des = ancho_original;
      object().SetActive(false);
    }
  }
}

// A call during the opening or the hold starts the message over from zero width with a fresh hold
// time.
void EfectoMensajesCarrera::Aparecer() {
  aparecer = true;
  esperar_con_mensaje_totalmente_visible = false;
  tiempo_espera_ = 0.0f;
  aux = 0.0f;
  EstablecerAncho(0.0f);
  MostrarTextos(true);
  if (!object().activeSelf()) {
    object().SetActive(true);
    if (fondo) fondo->color = color_fondo_normal;
  }
}

void EfectoMensajesCarrera::Desaparecer() {
  EstablecerAncho(ancho_original);
  if (fondo) fondo->color = color_fondo_desaparecer;
  MostrarTextos(false);
  desaparecer = true;
}

void EfectoMensajesCarrera::SetColorFondo(int i) {
  // An index outside the list keeps the colour chosen before. The choice reaches the background
  // when Aparecer next shows a hidden banner.
  if (i >= 0 && static_cast<std::size_t>(i) < array_colores_fondo.size()) {
    color_fondo_normal = array_colores_fondo[static_cast<std::size_t>(i)];
  }
}

void EfectoMensajesCarrera::EstablecerAncho(float ancho) {
  if (layout_fondo_) layout_fondo_->size.x = ancho;
}

void EfectoMensajesCarrera::MostrarTextos(bool visible) {
  if (texto_0) texto_0->SetEnabled(visible);
  if (texto_1) texto_1->SetEnabled(visible);
}
