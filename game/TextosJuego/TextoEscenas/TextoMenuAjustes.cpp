/*
 * Start hands TextoJuego's current strings to TextoEscenas, so the language has to be set before
 * it runs; nothing here writes the captions again after a later change.
 */
#include "game/TextosJuego/TextoEscenas/TextoMenuAjustes.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoMenuAjustes::Start() {
  // Slots 0 to 3 have to be linked to the tabs in this order, or a caption lands on another area's
  // tab.
  TextoEscenas::Escribir(array_textos_botones_paneles[0], TextoJuego::boton_ajustes_motor);
  TextoEscenas::Escribir(array_textos_botones_paneles[1], TextoJuego::boton_ajustes_transmision);
  TextoEscenas::Escribir(array_textos_botones_paneles[2], TextoJuego::boton_ajustes_suspension);
  TextoEscenas::Escribir(array_textos_botones_paneles[3], TextoJuego::boton_ajustes_aerodinamica);
  TextoEscenas::EscribirTodos(array_textos_velocidad_maxima, TextoJuego::prestaciones_velocidad_maxima);
  TextoEscenas::EscribirTodos(array_textos_aceleracion, TextoJuego::prestaciones_aceleracion);
  TextoEscenas::EscribirTodos(array_textos_agarre, TextoJuego::prestaciones_agarre);
  TextoEscenas::EscribirTodos(array_textos_desgaste_neumaticos, TextoJuego::prestaciones_desgaste_neumaticos);
  TextoEscenas::EscribirTodos(array_textos_frenada, TextoJuego::prestaciones_frenada);
}
