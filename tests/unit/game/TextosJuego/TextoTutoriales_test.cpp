/*
 * Checks the tutorial's captions, which sit in a table of their own with its own EstablecerIdioma
 * but share the entry type and the language indices of TextoJuego. The tests switch the language
 * and read the same strings again through pointers: tab names in full, pages by their opening
 * words, and the whole table for texts left empty or untranslated. An unknown language must give
 * Spanish here too.
 */
#include "game/TextosJuego/TextoTutoriales.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

constexpr int espanol = TextoJuego::indice_idioma_espanol;
constexpr int ingles = TextoJuego::indice_idioma_ingles;

class TextoTutorialesTest : public ::testing::Test {
 protected:
  // Restores this table only; the language of TextoJuego is not touched by these tests.
  void TearDown() override { TextoTutoriales::EstablecerIdioma(espanol); }
};

struct Pestana {
  const std::string* actual;
  const char* espanol;
  const char* ingles;
};

TEST_F(TextoTutorialesTest, PestanasEnAmbosIdiomas) {
  const std::vector<Pestana> pestanas{
      {&TextoTutoriales::boton_neumaticos_menu_tutorial, "NEUMÁTICOS", "TIRES"},
      {&TextoTutoriales::boton_ajustes_menu_tutorial, "AJUSTES", "SETTINGS"},
      {&TextoTutoriales::boton_pilotos_menu_tutorial, "PILOTOS", "DRIVERS"},
      {&TextoTutoriales::boton_mejoras_menu_tutorial, "MEJORAS", "UPGRADE"},
      {&TextoTutoriales::boton_mantenimiento_menu_tutorial, "MANTENIMIENTO", "MAINTENANCE"},
  };
  // English goes first, so the Spanish texts are checked after a real switch and not as the table
  // starts out.
  for (const int idioma : {ingles, espanol}) {
    TextoTutoriales::EstablecerIdioma(idioma);
    for (const Pestana& pestana : pestanas) {
      EXPECT_EQ(*pestana.actual, idioma == espanol ? pestana.espanol : pestana.ingles);
    }
  }
}

struct Pagina {
  const std::string* actual;
  const char* inicio_ingles;
};

TEST_F(TextoTutorialesTest, PaginasEnIngles) {
  const std::vector<Pagina> paginas{
      {&TextoTutoriales::tutorial_neumaticos,
       "The choice of tire is very important for the performance of the car."},
      {&TextoTutoriales::tutorial_ajustes,
       "Through the car's settings menu we can set parameters such as"},
      {&TextoTutoriales::tutorial_piloto,
       "The drivers improve the car's performance thanks to their skills."},
      {&TextoTutoriales::tutorial_mejoras, "Upgrades increase the performance of the car."},
      {&TextoTutoriales::tutorial_mantenimiento,
       "During races the car suffers degradation of some of its components such as the engine, "
       "transmission etc."},
  };
  TextoTutoriales::EstablecerIdioma(ingles);
  for (const Pagina& pagina : paginas) {
    // Only the opening is fixed; the rest of a page can be reworded without touching this test.
    EXPECT_TRUE(pagina.actual->starts_with(pagina.inicio_ingles)) << *pagina.actual;
  }
}

TEST_F(TextoTutorialesTest, CambiarDeIdiomaCambiaCadaEntrada) {
  // Taken once and used in both languages: the entries point at the live strings, so they show the
  // new texts after each switch. The ten are the five tabs and five pages listed in the tests
  // above.
  const auto entradas = TextoTutoriales::GetEntradas();
  ASSERT_EQ(entradas.size(), 10u);
  TextoTutoriales::EstablecerIdioma(ingles);
  // Unlike the entries, these are copies and keep the English text when the strings are rewritten.
  std::vector<std::string> en_ingles;
  for (const TextoJuego::Entrada& entrada : entradas) {
    EXPECT_FALSE(entrada.actual->empty()) << entrada.nombre;
    en_ingles.push_back(*entrada.actual);
  }
  TextoTutoriales::EstablecerIdioma(espanol);
  for (std::size_t i = 0; i < entradas.size(); ++i) {
    EXPECT_FALSE(entradas[i].actual->empty()) << entradas[i].nombre;
    EXPECT_NE(*entradas[i].actual, en_ingles[i]) << entradas[i].nombre;
  }
}

TEST_F(TextoTutorialesTest, UnIdiomaDesconocidoDejaElTutorialEnEspanol) {
  for (const int danado : {2, -1, INT_MAX}) {
    // Starting from English makes the fallback visible, as the strings must change back.
    TextoTutoriales::EstablecerIdioma(ingles);
    TextoTutoriales::EstablecerIdioma(danado);
    EXPECT_EQ(TextoTutoriales::boton_mejoras_menu_tutorial, "MEJORAS");
    for (const TextoJuego::Entrada& entrada : TextoTutoriales::GetEntradas()) {
      EXPECT_EQ(*entrada.actual, entrada.textos[espanol]) << entrada.nombre;
    }
  }
}

}  // namespace
