/*
 * Fills the top bar's labels from the strings in TextoJuego when the component starts. Each write
 * passes over an unlinked label, so a scene may link just part of the set.
 */
#include "game/TextosJuego/TextoEscenas/TextoBarraSuperior.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoBarraSuperior::Start() { EstablecerTexto(); }

void TextoBarraSuperior::EstablecerTexto() {
  TextoEscenas::Escribir(guitext_boton_atras, TextoJuego::boton_atras);
  TextoEscenas::Escribir(guitext_boton_menu_principal, TextoJuego::boton_menu_principal);
  // The shop's title is the money caption, so editing that string changes this heading too.
  TextoEscenas::Escribir(guitext_titulo_tienda, TextoJuego::dinero);
  TextoEscenas::Escribir(array_titulos_clases_tienda[0], TextoJuego::subtitulo_campeonato);
  TextoEscenas::Escribir(array_titulos_clases_tienda[1], TextoJuego::subtitulo_campeonato_resistencia);
  TextoEscenas::Escribir(array_titulos_clases_tienda[2], TextoJuego::subtitulo_campeonato_alta_velocidad);
  TextoEscenas::Escribir(guitext_boton_modo_juego_tienda, TextoJuego::boton_modo_juego);
}
