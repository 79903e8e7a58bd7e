// The state of the text tables at program start, before any language is applied. This file is
// its own test program (see tests.cmake) so that nothing else has switched a language first.

#include <gtest/gtest.h>

#include <span>

#include "game/TextosJuego/TextoJuego.hpp"
#include "game/TextosJuego/TextoTutoriales.hpp"

namespace {

void EsperarTodoEnEspanol(std::span<const TextoJuego::Entrada> entradas) {
  for (const TextoJuego::Entrada& entrada : entradas) {
    EXPECT_FALSE(entrada.actual->empty()) << entrada.nombre;
    EXPECT_EQ(*entrada.actual, entrada.textos[TextoJuego::indice_idioma_espanol])
        << entrada.nombre;
  }
}

TEST(TextosIdiomaInicial, TodoEnEspanolAntesDeAplicarUnIdioma) {
  EsperarTodoEnEspanol(TextoJuego::GetEntradas());
  EsperarTodoEnEspanol(TextoTutoriales::GetEntradas());

  // Read the way screens read them: by entry name.
  EXPECT_EQ(TextoJuego::boton_atras, "ATRÁS");
  EXPECT_EQ(TextoJuego::titulo_campeonato_resistencia, "Corvanta Championship [RESISTENCIA]");
  EXPECT_EQ(TextoJuego::GetNombreNeumaticoSeleccionado(2), "Medios");
  EXPECT_EQ(TextoTutoriales::boton_neumaticos_menu_tutorial, "NEUMÁTICOS");
}

}  // namespace
