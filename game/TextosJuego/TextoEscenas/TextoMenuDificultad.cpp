/*
 * Start passes straight to EstablecerTexto, which pairs each title and description with the label
 * of the same index; calling it again after a change of language writes the new strings.
 */
#include "game/TextosJuego/TextoEscenas/TextoMenuDificultad.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoMenuDificultad::Start() { EstablecerTexto(); }

void TextoMenuDificultad::EstablecerTexto() {
  TextoEscenas::Escribir(array_titulos_botones[0], TextoJuego::titulo_dificultad_amateur);
  TextoEscenas::Escribir(array_titulos_botones[1], TextoJuego::titulo_dificultad_avanzado);
  TextoEscenas::Escribir(array_titulos_botones[2], TextoJuego::titulo_dificultad_profesional);
  // A description has to keep the index of its title above, or a button explains another
  // difficulty.
  TextoEscenas::Escribir(array_descripciones[0], TextoJuego::info_dificultad_amateur);
  TextoEscenas::Escribir(array_descripciones[1], TextoJuego::info_dificultad_avanzado);
  TextoEscenas::Escribir(array_descripciones[2], TextoJuego::info_dificultad_profesional);
}
