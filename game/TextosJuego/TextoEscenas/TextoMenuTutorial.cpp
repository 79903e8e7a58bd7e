/*
 * EstablecerTexto writes tab titles and pages from TextoTutoriales, a table apart from TextoJuego,
 * so that table's language decides what is read here; Start runs it once.
 */
#include "game/TextosJuego/TextoEscenas/TextoMenuTutorial.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoTutoriales.hpp"

void TextoMenuTutorial::Start() { EstablecerTexto(); }

void TextoMenuTutorial::EstablecerTexto() {
  // A tab and its page share an index: 2 is the drivers' tab here and the drivers' page below.
  TextoEscenas::Escribir(array_titulos_pestanas[0], TextoTutoriales::boton_neumaticos_menu_tutorial);
  TextoEscenas::Escribir(array_titulos_pestanas[1], TextoTutoriales::boton_ajustes_menu_tutorial);
  TextoEscenas::Escribir(array_titulos_pestanas[2], TextoTutoriales::boton_pilotos_menu_tutorial);
  TextoEscenas::Escribir(array_titulos_pestanas[3], TextoTutoriales::boton_mejoras_menu_tutorial);
  TextoEscenas::Escribir(array_titulos_pestanas[4], TextoTutoriales::boton_mantenimiento_menu_tutorial);
  // Keep the pages in the order of the tabs above, or a tab is paired with another topic's text.
  TextoEscenas::Escribir(array_textos_paginas[0], TextoTutoriales::tutorial_neumaticos);
  TextoEscenas::Escribir(array_textos_paginas[1], TextoTutoriales::tutorial_ajustes);
  TextoEscenas::Escribir(array_textos_paginas[2], TextoTutoriales::tutorial_piloto);
  TextoEscenas::Escribir(array_textos_paginas[3], TextoTutoriales::tutorial_mejoras);
  TextoEscenas::Escribir(array_textos_paginas[4], TextoTutoriales::tutorial_mantenimiento);
}
