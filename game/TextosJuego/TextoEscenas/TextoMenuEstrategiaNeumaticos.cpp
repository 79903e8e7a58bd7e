/*
 * EstablecerTexto asks TextoJuego for each compound's name by index and gives each group of rating
 * labels one shared heading; Start runs it once.
 */
#include "game/TextosJuego/TextoEscenas/TextoMenuEstrategiaNeumaticos.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoMenuEstrategiaNeumaticos::Start() { EstablecerTexto(); }

void TextoMenuEstrategiaNeumaticos::EstablecerTexto() {
  // The int counter suits GetNombreNeumaticoSeleccionado, which answers an index outside its list
  // with an empty string.
  for (int i = 0; i < numero_tipos_neumatico; ++i) {
    TextoEscenas::Escribir(array_titulos_neumaticos[static_cast<std::size_t>(i)],
                           TextoJuego::GetNombreNeumaticoSeleccionado(i));
  }
  TextoEscenas::EscribirTodos(array_textos_velocidad_maxima, TextoJuego::prestaciones_velocidad_maxima);
  TextoEscenas::EscribirTodos(array_textos_desgaste_neumaticos, TextoJuego::prestaciones_desgaste_neumaticos);
  TextoEscenas::EscribirTodos(array_textos_agarre, TextoJuego::prestaciones_agarre);
}
