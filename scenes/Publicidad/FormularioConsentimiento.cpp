/*
 * Builds the consent dialog on first use and afterwards only switches its canvas on and off. Show
 * keeps the callback and reveals the canvas, a button passes its answer through Responder, and
 * Hide turns the canvas off and drops a callback still waiting. The closing function hands this
 * form and the advertisement card to the engine's services.
 */
#include "scenes/Publicidad/FormularioConsentimiento.hpp"

#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/platform/AdService.hpp"
#include "game/Publicidad/AnunciosPropios.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/Kit/Kit.hpp"
#include "scenes/Publicidad/PresentadorAnuncios.hpp"

namespace scenes {

namespace {
const kit::Vec2 kTarjeta{820.0f, 380.0f};
const kit::Vec2 kBoton{260.0f, tema::alto_boton};
}  // namespace

void FormularioConsentimiento::Construir() {
  if (lienzo_) return;
  engine::Scene& escena = motor_.scenes().persistent();
  lienzo_ = &kit::Lienzo(escena, nombre_lienzo, orden_lienzo);
  const AnunciosPropios::TextosPantalla textos = AnunciosPropios::Pantalla();
  kit::Dialogo d = kit::CrearDialogo(escena, "Consentimiento", *lienzo_, kTarjeta, textos.titulo_consentimiento, true);
  engine::Object& c = *d.tarjeta.contenido;
  kit::Parrafo(escena, "Texto", c, {{tema::separacion, tema::separacion}, {kTarjeta.x - 3.0f * tema::margen, 180.0f}},
               TextoJuego::texto_aviso_cookies, tema::texto_cuerpo);
  // Both buttons hang from the bottom centre, shifted by half of a button plus a gap: their
  // centres lie 260 + separacion apart, which leaves exactly separacion between them.
  kit::CrearBoton(escena, c, {"BotonRechazarConsentimiento"},
                  {{-(kBoton.x + tema::separacion) * 0.5f, -tema::separacion}, kBoton, {0.5f, 1.0f}, {0.5f, 1.0f}},
                  textos.rechazar, [this] { Responder(false); });
  kit::CrearBoton(escena, c, {"BotonAceptarConsentimiento"},
                  {{(kBoton.x + tema::separacion) * 0.5f, -tema::separacion}, kBoton, {0.5f, 1.0f}, {0.5f, 1.0f}},
                  TextoJuego::boton_aceptar, [this] { Responder(true); }, tema::boton_principal);
}

void FormularioConsentimiento::Show(std::function<void(bool accepted)> answer) {
  respuesta_ = std::move(answer);
  Construir();
  lienzo_->SetActive(true);
}

// The callback moves to a local first because Hide, reached from inside the call, clears
// respuesta_ and would destroy the function while it runs.
void FormularioConsentimiento::Responder(bool aceptado) {
  // The service hides the form as it takes the answer.
  if (std::function<void(bool)> respuesta = std::move(respuesta_)) respuesta(aceptado);
}

void FormularioConsentimiento::Hide() {
  if (lienzo_) lienzo_->SetActive(false);
  respuesta_ = nullptr;
}

void InstalarPresentadoresPublicidad(engine::Engine& motor) {
  motor.ads().SetPresenter(std::make_unique<PresentadorAnuncios>(motor));
  motor.consent().SetPresenter(std::make_unique<FormularioConsentimiento>(motor));
}

}  // namespace scenes
