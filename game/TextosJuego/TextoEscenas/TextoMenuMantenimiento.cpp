/*
 * EstablecerTexto writes two current strings of TextoJuego to their labels; Start runs it, and it
 * can be called again after a change of language.
 */
#include "game/TextosJuego/TextoEscenas/TextoMenuMantenimiento.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoMenuMantenimiento::Start() { EstablecerTexto(); }

void TextoMenuMantenimiento::EstablecerTexto() {
  TextoEscenas::Escribir(guitext_info_detallada_mantenimiento, TextoJuego::info_detallada_mantenimiento_del_vehiculo);
  TextoEscenas::Escribir(guitext_titulo_rendimiento, TextoJuego::prestaciones_rendimiento);
}
