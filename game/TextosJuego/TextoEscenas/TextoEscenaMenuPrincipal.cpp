/*
 * Writes the main menu's captions from TextoJuego into the linked labels, then has the menu's
 * controller refresh its own texts. Start and a change of language both go through
 * EstablecerTexto, which keeps no state and can be run again at any time. A null label or a null
 * controller is skipped without stopping the rest.
 */
#include "game/TextosJuego/TextoEscenas/TextoEscenaMenuPrincipal.hpp"

#include "game/LogicaEscenas/LogicaEscenaMenuInicio.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoEscenaMenuPrincipal::Start() { EstablecerTexto(); }

void TextoEscenaMenuPrincipal::EstablecerTexto() {
  using T = TextoJuego;
  // Taking the address with auto works while Escribir has a single signature; an overload would
  // make this line ambiguous.
  const auto Escribir = &TextoEscenas::Escribir;
  Escribir(array_titulos_clases[0], T::subtitulo_campeonato);
  Escribir(array_titulos_clases[1], T::subtitulo_campeonato_resistencia);
  Escribir(array_titulos_clases[2], T::subtitulo_campeonato_alta_velocidad);
  // The colon is added here and not in the string, which lets other screens show the same words
  // without it.
  Escribir(guitext_velocidad_maxima, T::prestaciones_velocidad_maxima + ":");
  Escribir(guitext_vueltas, T::vueltas + ":");
  Escribir(guitext_desgaste_neumaticos, T::prestaciones_desgaste_neumaticos + ":");

  Escribir(guitext_boton_entrenamiento, T::boton_entrenamiento);
  Escribir(guitext_boton_modo_juego, T::boton_modo_juego);
  Escribir(guitext_boton_continuar_mundial, T::boton_continuar_mundial);
  Escribir(guitext_boton_finanzas, T::boton_finanzas);
  // The drivers button has no string of its own and borrows the driver title.
  Escribir(guitext_boton_pilotos, T::titulo_piloto);
  Escribir(guitext_boton_desarrollo_coche, T::boton_desarrollo_coche);
  Escribir(guitext_boton_desarrollo_sede, T::boton_desarrollo_sede);
  Escribir(guitext_boton_clasificacion_mundial, T::boton_clasificacion_mundial);
  Escribir(guitext_boton_patrocinadores, T::boton_patrocinadores);
  Escribir(guitext_boton_opciones, T::boton_opciones);
  Escribir(guitext_boton_logros, T::boton_logros);
  Escribir(guitext_boton_trofeos, T::boton_trofeos);
  Escribir(guitext_boton_configuracion_parrilla, T::boton_configuracion_parrilla);

  Escribir(guitext_info_panel_pilotos, T::info_panel_pilotos);
  Escribir(guitext_info_panel_entrenamiento, T::info_panel_entrenamiento);
  // One string fills both progress boxes.
  TextoEscenas::EscribirTodos(array_progreso, T::progreso);
  Escribir(guitext_informacion_menu_principal, T::informacion_menu_principal);

  // These two come from constants of the class and not from TextoJuego, so a change of language
  // leaves them the same.
  Escribir(guitext_boton_espanol, texto_boton_espanol);
  Escribir(guitext_boton_ingles, texto_boton_ingles);

  Escribir(guitext_informacion_finanzas, T::informacion_finanzas);
  // The six amounts of the panel end in a colon and a space, while the three section titles below
  // are written bare.
  Escribir(guitext_dinero_etapa_completada, T::dinero_etapa_completada + ": ");
  Escribir(guitext_dinero_objetivo_patrocinador, T::dinero_objetivo_patrocinador + ": ");
  Escribir(guitext_dinero_etapa_por_posicion, T::dinero_etapa_por_posicion + ": ");
  Escribir(guitext_gastos_equipo, T::gastos_equipo + ": ");
  Escribir(guitext_gastos_piloto, T::gastos_piloto + ": ");
  Escribir(guitext_balance, T::balance + ": ");
  Escribir(guitext_titulo_ingresos_por_carrera, T::titulo_ingresos_por_carrera);
  Escribir(guitext_titulo_gastos_por_carrera, T::titulo_gastos_por_carrera);
  Escribir(guitext_titulo_balance, T::titulo_balance);

  // Comes last, so that whatever the controller writes is not overwritten by the captions above.
  if (script_logica_escena_menu_inicio) script_logica_escena_menu_inicio->ActualizarMenuPrincipal();
}
