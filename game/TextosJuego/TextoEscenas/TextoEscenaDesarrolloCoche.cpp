/*
 * Copies the garage captions from TextoJuego into the linked labels when the component starts. The
 * strings go in as they are, with no figures or punctuation added, and a label left null is passed
 * over.
 */
#include "game/TextosJuego/TextoEscenas/TextoEscenaDesarrolloCoche.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoEscenaDesarrolloCoche::Start() { EstablecerTexto(); }

void TextoEscenaDesarrolloCoche::EstablecerTexto() {
  TextoEscenas::Escribir(guitext_velocidad_maxima, TextoJuego::prestaciones_velocidad_maxima);
  TextoEscenas::Escribir(guitext_aceleracion, TextoJuego::prestaciones_aceleracion);
  TextoEscenas::Escribir(guitext_agarre, TextoJuego::prestaciones_agarre);
  TextoEscenas::Escribir(guitext_frenada, TextoJuego::prestaciones_frenada);
  TextoEscenas::Escribir(guitext_boton_mejoras, TextoJuego::boton_mejoras);
  TextoEscenas::Escribir(guitext_boton_mantenimiento, TextoJuego::boton_mantenimiento);
  TextoEscenas::Escribir(guitext_boton_ajustes, TextoJuego::boton_ajustes);
  // This button and the livery editor's load button below share one string, so a new wording for
  // either one changes both unless a second string is added.
  TextoEscenas::Escribir(guitext_boton_librea, TextoJuego::boton_cargar_librea);
  TextoEscenas::Escribir(guitext_boton_unete_a_discord, TextoJuego::boton_unete_a_discord);
  TextoEscenas::Escribir(guitext_boton_atras, TextoJuego::boton_atras);
  TextoEscenas::Escribir(guitext_boton_cargar_librea, TextoJuego::boton_cargar_librea);
  TextoEscenas::Escribir(guitext_info_carga_textura, TextoJuego::info_carga_textura);
}
