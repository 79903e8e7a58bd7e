/*
 * Writes the headings of the race-result screen from TextoJuego when the component starts.
 * Headings that introduce a value get a colon and a space, while buttons, bonus titles, list
 * columns and wear names are written as they are. The values themselves are not written here, and
 * a label that is not linked is passed over.
 */
#include "game/TextosJuego/TextoEscenas/TextoEscenaResultadoPartida.hpp"

#include <string>

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {
// Keeps the punctuation out of the translated strings, so that one string can serve with and
// without it: tiempo is both a heading, with the colon, and a list column, without it.
std::string ConDosPuntos(const std::string& texto) { return texto + ": "; }
}  // namespace

void TextoEscenaResultadoPartida::Start() { EstablecerTexto(); }

void TextoEscenaResultadoPartida::EstablecerTexto() {
  using TE = TextoEscenas;
  TE::Escribir(guitext_boton_continuar, TextoJuego::boton_continuar);
  TE::Escribir(guitext_dinero_etapa_completada, ConDosPuntos(TextoJuego::dinero_etapa_completada));
  TE::Escribir(guitext_dinero_objetivo_patrocinador, ConDosPuntos(TextoJuego::dinero_objetivo_patrocinador));
  TE::Escribir(guitext_dinero_etapa_por_posicion, ConDosPuntos(TextoJuego::dinero_etapa_por_posicion));
  TE::Escribir(guitext_dinero_campeonato_ganado, ConDosPuntos(TextoJuego::dinero_campeonato_ganado));
  TE::Escribir(guitext_dinero_conseguido_etapa, ConDosPuntos(TextoJuego::dinero_conseguido_etapa));
  TE::Escribir(guitext_posicion, ConDosPuntos(TextoJuego::posicion));
  TE::Escribir(guitext_tiempo, ConDosPuntos(TextoJuego::tiempo));
  TE::Escribir(guitext_etapa, ConDosPuntos(TextoJuego::etapa));
  TE::Escribir(guitext_puntuacion, ConDosPuntos(TextoJuego::puntuacion));
  TE::Escribir(guitext_gastos_equipo, ConDosPuntos(TextoJuego::gastos_equipo));
  TE::Escribir(guitext_gastos_piloto, ConDosPuntos(TextoJuego::gastos_piloto));
  // From here on the captions stand alone, so no colon is added.
  TE::Escribir(guitext_titulo_recompensa_finalizacion_campeonato, TextoJuego::titulo_recompensa_finalizacion_campeonato);
  TE::Escribir(guitext_titulo_recompensa_ganador_campeonato, TextoJuego::titulo_recompensa_ganador_campeonato);
  TE::Escribir(guitext_vuelta_listado, TextoJuego::vuelta);
  TE::Escribir(guitext_tiempo_listado, TextoJuego::tiempo);
  // The wear names reuse the captions of the buttons that open each component's panel. Their order
  // must match array_textos_desgaste, and both take their size from numero_desgastes, so a new
  // entry needs its string here or the loop dereferences a null pointer.
  const std::array<const std::string*, numero_desgastes> desgastes = {
      &TextoJuego::boton_activar_panel_neumaticos, &TextoJuego::boton_activar_panel_motor,
      &TextoJuego::boton_activar_panel_transmision, &TextoJuego::boton_activar_panel_suspension,
      &TextoJuego::boton_activar_panel_aerodinamica};
  for (std::size_t i = 0; i < desgastes.size(); ++i) TE::Escribir(array_textos_desgaste[i], *desgastes[i]);
}
