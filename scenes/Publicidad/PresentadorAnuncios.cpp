#include "scenes/Publicidad/PresentadorAnuncios.hpp"

#include <cmath>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "game/Publicidad/AnunciosPropios.hpp"

namespace scenes {

namespace {

const kit::Vec2 kTarjeta{760.0f, 420.0f};
constexpr float kAltoEtiqueta = 28.0f;
constexpr float kAltoTitulo = 56.0f;

}  // namespace

void PresentadorAnuncios::Construir() {
  if (lienzo_) return;
  engine::Scene& escena = motor_.scenes().persistent();
  lienzo_ = &kit::Lienzo(escena, nombre_lienzo, orden_lienzo);
  kit::Dialogo d = kit::CrearDialogo(escena, "Anuncio", *lienzo_, kTarjeta, {}, true);
  engine::Object& tarjeta = *d.tarjeta.raiz;
  // The card itself is the advertisement: a tap on it is a click.
  kit::Boton cuerpo = kit::CrearBoton(escena, tarjeta, {"BotonAnuncio"}, kit::Lugar::Lleno(tema::grosor_banda), {},
                                      [this] {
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
  const float y_texto = tema::margen + kAltoEtiqueta + kAltoTitulo + 2.0f * tema::separacion;
  texto_ = &kit::Parrafo(escena, "Texto", c,
                         {{tema::margen, y_texto}, {kTarjeta.x - 2.0f * tema::margen, kTarjeta.y - y_texto - 90.0f}}, "",
                         {tema::letra_subtitulo, tema::texto});
  cuenta_ = &kit::Etiqueta(escena, "Cuenta", c,
                           {{0.0f, -tema::margen}, {kTarjeta.x - 2.0f * tema::margen, 40.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}},
                           "", tema::texto_cuerpo, engine::ui::HorizontalAlignment::Center);
  cerrar_ = kit::CrearBotonCerrar(escena, tarjeta, {"BotonCerrarAnuncio"}, [this] {
              if (acciones_.close) acciones_.close();
            }).objeto;
}

void PresentadorAnuncios::Rellenar(const engine::platform::HouseAd& ad, Actions actions) {
  Construir();
  acciones_ = std::move(actions);
  const AnunciosPropios::TextosPantalla textos = AnunciosPropios::Pantalla();
  etiqueta_->SetText(ad.personalised ? textos.publicidad : textos.publicidad + " · " + textos.no_personalizado);
  titulo_->SetText(ad.title);
  texto_->SetText(ad.body);
  lienzo_->SetActive(true);
}

void PresentadorAnuncios::ShowInterstitial(const engine::platform::HouseAd& ad, Actions actions) {
  Rellenar(ad, std::move(actions));
  cuenta_->SetText("");
  cerrar_->SetActive(true);
}

void PresentadorAnuncios::ShowRewarded(const engine::platform::HouseAd& ad, float seconds, Actions actions) {
  Rellenar(ad, std::move(actions));
  segundos_mostrados_ = -1;
  SetCountdown(seconds);
}

void PresentadorAnuncios::SetCountdown(float seconds_left) {
  if (!lienzo_) return;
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
