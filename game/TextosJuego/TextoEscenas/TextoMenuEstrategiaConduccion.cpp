/*
 * Start writes a title and a description per driving style from two parallel lists, then gives
 * each group of rating labels one shared heading.
 */
#include "game/TextosJuego/TextoEscenas/TextoMenuEstrategiaConduccion.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoMenuEstrategiaConduccion::Start() {
  using T = TextoJuego;
  // The lists hold addresses, not texts, and both are sized by numero_tipos_conduccion: a new
  // style needs an entry in each, or the loop would dereference a null pointer.
  const std::array<const std::string*, numero_tipos_conduccion> titulos = {
      &T::titulo_mapa_motor_conservador, &T::titulo_mapa_motor_equilibrado, &T::titulo_mapa_motor_agresivo};
  const std::array<const std::string*, numero_tipos_conduccion> descripciones = {&T::descripcion_mapa_motor_conservador,
                                                                                 &T::descripcion_mapa_motor_equilibrado,
                                                                                 &T::descripcion_mapa_motor_agresivo};
  for (std::size_t i = 0; i < titulos.size(); ++i) {
    TextoEscenas::Escribir(array_titulos[i], *titulos[i]);
    TextoEscenas::Escribir(array_descripciones[i], *descripciones[i]);
  }
  TextoEscenas::EscribirTodos(array_textos_rendimiento, T::prestaciones_rendimiento);
  TextoEscenas::EscribirTodos(array_textos_desgaste_neumaticos, T::prestaciones_desgaste_neumaticos);
}
