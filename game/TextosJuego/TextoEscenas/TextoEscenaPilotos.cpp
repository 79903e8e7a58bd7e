/*
 * Spreads each caption over a group of labels, because the same words appear on several driver
 * cards. The skill and personality titles are paired with their groups by index, and the rest are
 * written one by one. An empty group or a null label simply gets nothing.
 */
#include "game/TextosJuego/TextoEscenas/TextoEscenaPilotos.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoEscenaPilotos::Start() { EstablecerTexto(); }

void TextoEscenaPilotos::EstablecerTexto() {
  // The order must match array_titulos_habilidades. If numero_habilidades grows, a title has to be
  // added here too, or the last entry stays null and the loop below dereferences it.
  const std::array<const std::string*, DatosPilotos::numero_habilidades> habilidades = {
      &TextoJuego::titulo_parametro_rendimiento_del_motor, &TextoJuego::titulo_parametro_toma_curvas,
      &TextoJuego::titulo_parametro_desgaste_neumaticos, &TextoJuego::titulo_parametro_integridad_vehiculo};
  // The same rule ties this list to numero_rasgos_personalidad and array_titulos_personalidad.
  const std::array<const std::string*, DatosPilotos::numero_rasgos_personalidad> rasgos = {
      &TextoJuego::titulo_parametro_carisma, &TextoJuego::titulo_parametro_agresividad,
      &TextoJuego::titulo_parametro_experiencia, &TextoJuego::titulo_parametro_motivacion,
      &TextoJuego::titulo_parametro_adelantamiento};
  for (std::size_t h = 0; h < habilidades.size(); ++h) {
    TextoEscenas::EscribirTodos(array_titulos_habilidades[h], *habilidades[h]);
  }
  for (std::size_t t = 0; t < rasgos.size(); ++t) TextoEscenas::EscribirTodos(array_titulos_personalidad[t], *rasgos[t]);
  TextoEscenas::EscribirTodos(array_textos_nivel_maximo, TextoJuego::titulo_nivel_maximo_alcanzado);
  TextoEscenas::EscribirTodos(array_textos_reemplazar, TextoJuego::boton_reemplazar);
  // The joined string is a temporary that lives until the call returns, long enough for the view
  // passed to EscribirTodos.
  TextoEscenas::EscribirTodos(array_textos_sueldo, TextoJuego::sueldo + ":");
  TextoEscenas::Escribir(guitext_titulo_coste_contratacion, TextoJuego::titulo_coste_contratacion + ":");
  TextoEscenas::EscribirTodos(array_titulos_piloto_actual, TextoJuego::titulo_piloto_actual);
  TextoEscenas::Escribir(guitext_boton_aceptar, TextoJuego::boton_aceptar);
  TextoEscenas::Escribir(guitext_boton_cancelar, TextoJuego::boton_cancelar);
}
