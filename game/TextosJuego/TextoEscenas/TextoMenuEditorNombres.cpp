/*
 * Builds the label captions from the current word for driver plus a fixed suffix, and writes them
 * after the title.
 */
#include "game/TextosJuego/TextoEscenas/TextoMenuEditorNombres.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoMenuEditorNombres::Start() { EstablecerTexto(); }

std::string TextoMenuEditorNombres::TextoEtiqueta(int indice) {
  if (indice == 0) return TextoJuego::titulo_piloto + " PLAYER:";
  // A literal 0 pads numbers below 10: 7 gives " IA 07:", 12 gives " IA 12:". Index 0 has already
  // returned above.
  return TextoJuego::titulo_piloto + (indice < 10 ? " IA 0" : " IA ") + std::to_string(indice) + ":";
}

void TextoMenuEditorNombres::EstablecerTexto() {
  TextoEscenas::Escribir(guitext_titulo, TextoJuego::boton_configuracion_parrilla);
  for (int i = 0; i < numero_nombres; ++i) {
    TextoEscenas::Escribir(array_etiquetas_nombres[static_cast<std::size_t>(i)], TextoEtiqueta(i));
  }
}
