#include "game/TextosJuego/TextoEscenas/TextoBarraSuperior.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoBarraSuperior::Start() { EstablecerTexto(); }

void TextoBarraSuperior::EstablecerTexto() {
  TextoEscenas::Escribir(guitext_boton_atras, TextoJuego::boton_atras);
  TextoEscenas::Escribir(guitext_boton_menu_principal, TextoJuego::boton_menu_principal);
}
