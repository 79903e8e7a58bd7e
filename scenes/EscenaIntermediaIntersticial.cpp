/*
 * Registers a bare screen with a centred loading message and two objects, one carrying the
 * advertisement manager and the other the scene's own component.
 */
#include "scenes/EscenaIntermediaIntersticial.hpp"

#include "engine/ui/Label.hpp"
#include "game/Publicidad/AdManager.hpp"
#include "game/Publicidad/EscenaIntermediaIntersticial.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "scenes/Kit/Kit.hpp"

namespace scenes {

namespace {

void ConstruirEscenaIntermediaIntersticial(engine::Scene& escena) {
  // Both options are turned off, so the frame comes without the top bar and without music.
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.barra_superior = false, .musica = false});
  kit::Etiqueta(escena, "MensajeLoading", *p.contenido, kit::Lugar::Centro({600.0f, 60.0f}), TextoJuego::cargando,
                tema::texto_titulo, engine::ui::HorizontalAlignment::Center);
  escena.CreateObject("AdManager").AddComponent<AdManager>();
  escena.CreateObject("EscenaIntermediaIntersticial").AddComponent<EscenaIntermediaIntersticial>();
}

}  // namespace

// The builder is local to this source, so other code reaches it through the name registered here.
void RegistrarEscenaIntermediaIntersticial(engine::SceneManager& escenas) {
  escenas.Register(NombresEscenas::intermedia_intersticial, ConstruirEscenaIntermediaIntersticial);
}

}  // namespace scenes
