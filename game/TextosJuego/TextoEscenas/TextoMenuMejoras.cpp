/*
 * EstablecerTexto walks one list of eight strings and writes each twice, to the area's tab and to
 * its panel title, so the two cannot differ.
 */
#include "game/TextosJuego/TextoEscenas/TextoMenuMejoras.hpp"

#include "game/TextosJuego/TextoEscenas/TextoEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void TextoMenuMejoras::Start() { EstablecerTexto(); }

void TextoMenuMejoras::EstablecerTexto() {
  // The position in this list is the area's index in both label arrays; moving an entry renames a
  // tab and its panel together.
  const std::array<const std::string*, 8> textos = {
      &TextoJuego::boton_activar_panel_aerodinamica, &TextoJuego::boton_activar_panel_motor,
      &TextoJuego::boton_activar_panel_neumaticos,   &TextoJuego::boton_activar_panel_suspension,
      &TextoJuego::boton_activar_panel_transmision,  &TextoJuego::boton_activar_panel_frenos,
      &TextoJuego::boton_activar_panel_gasolina,     &TextoJuego::boton_activar_panel_escape};
  for (std::size_t a = 0; a < textos.size(); ++a) {
    TextoEscenas::Escribir(array_textos_botones_areas[a], *textos[a]);
    TextoEscenas::Escribir(array_titulos_areas[a], *textos[a]);
  }
}
