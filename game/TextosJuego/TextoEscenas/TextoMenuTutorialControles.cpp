/*
 * EstablecerTexto writes five current strings of TextoJuego to their labels, one by one; Start
 * runs it, and a later call picks up a new language.
 */
#include "game/TextosJuego/TextoEscenas/TextoMenuTutorialControles.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoMenuTutorialControles::Start() { EstablecerTexto(); }

void TextoMenuTutorialControles::EstablecerTexto() {
  TextoEscenas::Escribir(guitext_titulo_tutorial, TextoJuego::titulo_tutorial);
  // The lanes go from the outside of the track inwards, each to its own named label.
  TextoEscenas::Escribir(guitext_titulo_carril_externo, TextoJuego::titulo_carril_externo);
  TextoEscenas::Escribir(guitext_titulo_carril_central, TextoJuego::titulo_carril_central);
  TextoEscenas::Escribir(guitext_titulo_carril_interno, TextoJuego::titulo_carril_interno);
  TextoEscenas::Escribir(guitext_informacion_boxes, TextoJuego::informacion_boxes);
}
