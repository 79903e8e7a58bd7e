/*
 * Joins translated titles with figures read from the linked controller and writes the results as
 * rich text, the figure in yellow. Start does this once, and a later call to EstablecerTexto reads
 * the figures afresh, since nothing is cached here.
 */
#include "game/TextosJuego/TextoEscenas/TextoEscenaDesarrolloEquipo.hpp"

#include "game/LogicaEscenas/LogicaEscenaDesarrolloEquipo.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoEscenaDesarrolloEquipo::Start() { EstablecerTexto(); }

void TextoEscenaDesarrolloEquipo::EstablecerTexto() {
  const LogicaEscenaDesarrolloEquipo* logica = script_logica_escena_desarrollo_equipo;
  // Without a controller there are no figures, so the method leaves every label as it was, the two
  // fixed explanations included.
  if (!logica) return;
  const std::array<const std::string*, 4> titulos = {&TextoJuego::titulo_nivel_ingenieria,
                                                     &TextoJuego::titulo_nivel_aerodinamica,
                                                     &TextoJuego::titulo_formacion_ingenieros,
                                                     &TextoJuego::titulo_formacion_mecanicos};
  // Same order as titulos and array_titulos_niveles, because the loop pairs the three by index.
  const std::array<int, 4> niveles = {logica->GetNivelIngenieria(), logica->GetNivelAerodinamica(),
                                      logica->GetNivelFormacionIngenieros(), logica->GetNivelFormacionMecanicos()};
  for (std::size_t a = 0; a < titulos.size(); ++a) {
    TextoEscenas::Escribir(array_titulos_niveles[a],
                           *titulos[a] + ": " + inicio_amarillo + std::to_string(niveles[a]) + fin_color);
  }
  // A development level of 25 gives 25 * 0.1 = 2.5, shown with a percent sign. No separator is
  // added here, unlike the area titles, so any spacing before the figure has to be in the string.
  TextoEscenas::Escribir(
      guitext_nivel_mejora_rendimiento_coche,
      TextoJuego::titulo_nivel_mejora_rendimiento_coche + inicio_amarillo +
          FormatoMenus::Numero(logica->GetNivelDesarrolloEquipo() * porcentaje_por_nivel) + "%" + fin_color);
  TextoEscenas::Escribir(guitext_tiempo_parada_boxes,
                         TextoJuego::titulo_tiempo_parada_boxes + inicio_amarillo + "+ - " +
                             FormatoMenus::Numero(logica->GetTiempoParadaBoxes()) + " seg" + fin_color);
  TextoEscenas::Escribir(guitext_informacion_nivel_mejora_rendimiento_coche,
                         TextoJuego::informacion_nivel_mejora_rendimiento_coche);
  TextoEscenas::Escribir(guitext_informacion_tiempo_parada_boxes, TextoJuego::informacion_tiempo_parada_boxes);
}
