/*
 * Copies the fixed race captions from TextoJuego into the linked labels when the component starts.
 * The strings are read at each call of EstablecerTexto, so running it again picks up a change of
 * language. Labels that a scene does not link are skipped, which lets scenes with different panels
 * share this component.
 */
#include "game/TextosJuego/TextoEscenas/TextoEscenasJugables.hpp"

#include "engine/ui/Label.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoEscenasJugables::Start() { EstablecerTexto(); }

void TextoEscenasJugables::EstablecerTexto() {
  using T = TextoJuego;
  TextoEscenas::Escribir(guitext_rebufo, T::rebufo);
  TextoEscenas::Escribir(guitext_potencia_extra_rebufo, T::potencia_extra_rebufo);
  TextoEscenas::Escribir(guitext_info_condiciones_climaticas_actuales, T::info_condiciones_climaticas_actuales);
  // The training title reuses the caption of the training button.
  TextoEscenas::Escribir(guitext_boton_entrenamiento, T::boton_entrenamiento);
  TextoEscenas::Escribir(guitext_tabla_de_posiciones, T::tabla_de_posiciones);
  TextoEscenas::Escribir(guitext_boton_continuar, T::boton_continuar);
  TextoEscenas::Escribir(guitext_boton_abandonar, T::boton_abandonar);
  // The clock and best-lap captions get their colon here, as the strings do not carry it for this
  // use.
  TextoEscenas::Escribir(guitext_tiempo_actual_crono, T::tiempo_actual_crono + ":");
  // One string serves both best-lap labels, so the race HUD and the final panel keep the same
  // wording.
  TextoEscenas::Escribir(guitext_mejor_tiempo_vuelta_carrera, T::texto_mejor_tiempo_vuelta + ":");
  TextoEscenas::Escribir(guitext_mejor_tiempo_vuelta_final, T::texto_mejor_tiempo_vuelta + ":");
  TextoEscenas::Escribir(guitext_descripcion_mapa_motor_conservador, T::descripcion_mapa_motor_conservador);
  TextoEscenas::Escribir(guitext_descripcion_mapa_motor_equilibrado, T::descripcion_mapa_motor_equilibrado);
  TextoEscenas::Escribir(guitext_descripcion_mapa_motor_agresivo, T::descripcion_mapa_motor_agresivo);
  TextoEscenas::Escribir(guitext_info_panel_informacion_carrera_1, T::info_panel_informacion_carrera_1);
  TextoEscenas::Escribir(guitext_info_panel_informacion_carrera_2, T::info_panel_informacion_carrera_2);
}
