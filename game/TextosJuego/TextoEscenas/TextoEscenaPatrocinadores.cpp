/*
 * Writes the two group titles of the sponsors screen from TextoJuego when the component starts,
 * passing over a label that is not linked.
 */
#include "game/TextosJuego/TextoEscenas/TextoEscenaPatrocinadores.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoEscenaPatrocinadores::Start() { EstablecerTexto(); }

void TextoEscenaPatrocinadores::EstablecerTexto() {
  TextoEscenas::Escribir(guitext_patrocinadores_por_carrera, TextoJuego::patrocinadores_por_carrera);
  TextoEscenas::Escribir(guitext_patrocinadores_por_objetivo, TextoJuego::patrocinadores_por_objetivo);
}
