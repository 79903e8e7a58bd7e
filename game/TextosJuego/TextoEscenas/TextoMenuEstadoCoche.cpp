/*
 * Start fills the panel from TextoJuego's current strings, which it shares with the setup menu; a
 * colon is added here where a value follows the caption.
 */
#include "game/TextosJuego/TextoEscenas/TextoMenuEstadoCoche.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoMenuEstadoCoche::Start() {
  using T = TextoJuego;
  // The + makes a new string, so the shared one stays without a colon for TextoMenuAjustes, which
  // writes it bare as a tab.
  TextoEscenas::Escribir(array_titulos_ajustes[0], T::boton_ajustes_motor + ":");
  TextoEscenas::Escribir(array_titulos_ajustes[1], T::boton_ajustes_transmision + ":");
  TextoEscenas::Escribir(array_titulos_ajustes[2], T::boton_ajustes_suspension + ":");
  TextoEscenas::Escribir(array_titulos_ajustes[3], T::boton_ajustes_aerodinamica + ":");
  TextoEscenas::Escribir(guitext_titulo_configuracion_seleccionada, T::titulo_configuracion_seleccionada);
  TextoEscenas::Escribir(guitext_titulo_rendimiento, T::titulo_rendimiento);
  TextoEscenas::Escribir(guitext_titulo_conduccion, T::titulo_conduccion);
  TextoEscenas::Escribir(guitext_titulo_neumaticos, T::titulo_neumaticos);
  // The section title reuses the maintenance button's text, so rewording that button changes this
  // title too.
  TextoEscenas::Escribir(guitext_titulo_mantenimiento, T::boton_mantenimiento);
  TextoEscenas::Escribir(guitext_velocidad_maxima, T::prestaciones_velocidad_maxima + ":");
  TextoEscenas::Escribir(guitext_aceleracion, T::prestaciones_aceleracion + ":");
  TextoEscenas::Escribir(guitext_agarre, T::prestaciones_agarre + ":");
  TextoEscenas::Escribir(guitext_frenada, T::prestaciones_frenada + ":");
  TextoEscenas::Escribir(guitext_desgaste_neumaticos, T::prestaciones_desgaste_neumaticos + ":");
}
