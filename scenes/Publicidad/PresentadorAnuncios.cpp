/*
 * Draws an advertisement as a card whose widgets are built once and refilled for each showing.
 * Both Show methods go through Rellenar, which builds if needed, stores the callbacks and turns
 * the canvas on; they differ in how they set the countdown label and the close button.
 * SetCountdown then drives those two for a rewarded video, and Hide turns the canvas off and
 * forgets the callbacks while the widgets stay for the next card.
 */
#include "scenes/Publicidad/PresentadorAnuncios.hpp"

#include <cmath>
#include <string>

#include "assets/ResourcePaths.hpp"
#include "engine/core/Engine.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "game/Publicidad/AnunciosPropios.hpp"

namespace scenes {

namespace {

const kit::Vec2 kTarjeta{820.0f, 420.0f};
const kit::Vec2 kImagen{220.0f, 160.0f};

// The picture of a card: the circuit of the next race, a pit crew for a tip, the class's car for
// a feature.
std::string RutaImagen(const engine::platform::HouseAd& ad) {
  switch (ad.kind) {
    case engine::platform::HouseAdKind::NextRace:
      // A negative subject falls back to index 0, so the path is never built from a negative
      // number.
      return assets::IndexedPath(assets::kCircuitIconPrefix, ad.subject < 0 ? 0 : ad.subject);
    case engine::platform::HouseAdKind::Feature:
      return assets::IndexedPath(assets::kCarMenuIconPrefix, ad.subject < 0 ? 0 : ad.subject);
    case engine::platform::HouseAdKind::Tip:
      break;
  }
  // Tips end here, and so would a kind that the switch doesn't list.
  return assets::IndexedPath(assets::kMessageIconPrefix, 1);
}
constexpr float kAltoEtiqueta = 28.0f;
constexpr float kAltoTitulo = 56.0f;

}  // namespace

void PresentadorAnuncios::Construir() {
  if (lienzo_) return;
  engine::Scene& escena = motor_.scenes().persistent();
  lienzo_ = &kit::Lienzo(escena, nombre_lienzo, orden_lienzo);
  // Full screen: nothing of the screen behind shows through.
  kit::Panel(escena, "Fondo", *lienzo_, kit::Lugar::Lleno(), tema::fondo);
  kit::Dialogo d = kit::CrearDialogo(escena, "Anuncio", *lienzo_, kTarjeta, {}, true);
  engine::Object& tarjeta = *d.tarjeta.raiz;
  // The card itself is the advertisement: a tap on it is a click.
  kit::Boton cuerpo = kit::CrearBoton(escena, tarjeta, {"BotonAnuncio"}, kit::Lugar::Lleno(tema::grosor_banda), {},
                                      [this] {
                                        // The callback is looked up at the moment of the tap, so
                                        // this one button serves each later advertisement; with no
                                        // callback set the tap does nothing.
                                        if (acciones_.click) acciones_.click();
                                      },
                                      {engine::Color::Clear(), tema::texto});
  engine::Object& c = *cuerpo.objeto;
  etiqueta_ = &kit::Etiqueta(escena, "Etiqueta", c, {{tema::margen, tema::margen}, {kTarjeta.x * 0.7f, kAltoEtiqueta}}, "",
                             tema::texto_detalle);
  titulo_ = &kit::Etiqueta(escena, "Titulo", c,
                           {{tema::margen, tema::margen + kAltoEtiqueta + tema::separacion},
                            {kTarjeta.x - 2.0f * tema::margen, kAltoTitulo}},
                           "", {tema::letra_titulo * 1.2f, tema::acento});
  // The title starts at margen + 28 + separacion and is 56 high; one more separacion below it
  // gives the top edge shared by the text and the picture.
  const float y_texto = tema::margen + kAltoEtiqueta + kAltoTitulo + 2.0f * tema::separacion;
  // The three margins taken from the width are the one left of the text, the one between text and
  // picture, and the one right of the picture. The 90 units kept free below leave room for the
  // countdown line.
  texto_ = &kit::Parrafo(escena, "Texto", c,
                         {{tema::margen, y_texto}, {kTarjeta.x - 3.0f * tema::margen - kImagen.x, kTarjeta.y - y_texto - 90.0f}},
                         "", {tema::letra_subtitulo, tema::texto});
  imagen_ = &kit::Icono(escena, "Imagen", c, {{-tema::margen, y_texto}, kImagen, {1.0f, 0.0f}, {1.0f, 0.0f}}, {},
                        engine::Color::White());
  cuenta_ = &kit::Etiqueta(escena, "Cuenta", c,
                           {{0.0f, -tema::margen}, {kTarjeta.x - 2.0f * tema::margen, 40.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}},
                           "", tema::texto_cuerpo, engine::ui::HorizontalAlignment::Center);
  cerrar_ = kit::CrearBotonCerrar(escena, tarjeta, {"BotonCerrarAnuncio"}, [this] {
              if (acciones_.close) acciones_.close();
            }).objeto;
}

void PresentadorAnuncios::Rellenar(const engine::platform::HouseAd& ad, Actions actions) {
  // Must come first: the label and image pointers used below are null until the card has been
  // built.
  Construir();
  acciones_ = std::move(actions);
  const AnunciosPropios::TextosPantalla textos = AnunciosPropios::Pantalla();
  etiqueta_->SetText(ad.personalised ? textos.publicidad : textos.publicidad + " · " + textos.no_personalizado);
  titulo_->SetText(ad.title);
  texto_->SetText(ad.body);
  const std::string ruta = RutaImagen(ad);
  engine::Resources& recursos = motor_.resources();
  // A picture that isn't registered leaves the sprite null, and the image object is then switched
  // off instead of showing an empty frame.
  imagen_->sprite = recursos.Has<engine::Sprite>(ruta) ? recursos.Load<engine::Sprite>(ruta) : nullptr;
  imagen_->object().SetActive(imagen_->sprite != nullptr);
  lienzo_->SetActive(true);
}

void PresentadorAnuncios::ShowInterstitial(const engine::platform::HouseAd& ad, Actions actions) {
  Rellenar(ad, std::move(actions));
  // The widgets are shared with the rewarded card, which may have left a countdown text and a
  // hidden close button behind.
  cuenta_->SetText("");
  cerrar_->SetActive(true);
}

void PresentadorAnuncios::ShowRewarded(const engine::platform::HouseAd& ad, float seconds, Actions actions) {
  Rellenar(ad, std::move(actions));
  // Forgets the second last shown, so that the call below writes its text even if the previous
  // video stopped at the same number.
  segundos_mostrados_ = -1;
  SetCountdown(seconds);
}

void PresentadorAnuncios::SetCountdown(float seconds_left) {
  if (!lienzo_) return;
  // Rounding up keeps the reward back until no time is left: 4.2 shows 5, 0.1 still shows 1, and 0
  // ends the count. Calls with 4.9 and then 4.2 both give 5, so the second returns before touching
  // the widgets.
  const int segundos = static_cast<int>(std::ceil(seconds_left));
  if (segundos == segundos_mostrados_) return;
  segundos_mostrados_ = segundos;
  const AnunciosPropios::TextosPantalla textos = AnunciosPropios::Pantalla();
  cuenta_->SetText(segundos > 0 ? textos.recompensa_en + " " + std::to_string(segundos) + " s"
                                : textos.recompensa_conseguida);
  // The video can be closed once it has been watched.
  cerrar_->SetActive(segundos <= 0);
}

void PresentadorAnuncios::Hide() {
  if (lienzo_) lienzo_->SetActive(false);
  acciones_ = {};
}

}  // namespace scenes
