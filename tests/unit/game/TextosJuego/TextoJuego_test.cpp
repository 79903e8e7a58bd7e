/*
 * Checks the table of captions that the game's screens read. An entry ties a name to a public
 * string and to the array of its texts, and EstablecerIdioma rewrites the strings in place, so the
 * tests keep pointers to them and read through these again after each switch. Some tests walk the
 * whole table through GetEntradas to compare languages, while others pin the wording of chosen
 * captions, the tire names and the seven-language livery texts. The chosen language is static
 * state shared by the tests, and an index that is not supported must give Spanish.
 */
#include "game/TextosJuego/TextoJuego.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

constexpr int espanol = TextoJuego::indice_idioma_espanol;
constexpr int ingles = TextoJuego::indice_idioma_ingles;

// Every test leaves the table in Spanish, as a fresh start has it.
class TextoJuegoTest : public ::testing::Test {
 protected:
  void TearDown() override { TextoJuego::EstablecerIdioma(espanol); }
};

// Searches by name, for tests that build the name at run time. An unknown name records a failure
// without stopping the test and returns a static empty string, so the reference stays valid after
// the return.
const std::string& TextoDeEntrada(std::string_view nombre) {
  for (const TextoJuego::Entrada& entrada : TextoJuego::GetEntradas()) {
    if (entrada.nombre == nombre) {
      return *entrada.actual;
    }
  }
  ADD_FAILURE() << "no entry " << nombre;
  static const std::string vacio;
  return vacio;
}

TEST_F(TextoJuegoTest, LaTablaTieneSusEntradasUnaVezCadaUna) {
  const auto entradas = TextoJuego::GetEntradas();
  // ASSERT, because fixed positions are read next. The screens' entries take positions 0 to 235,
  // which is 236 of them, and the race report has the remaining 28.
  ASSERT_EQ(entradas.size(), 264u);
  EXPECT_EQ(entradas.front().nombre, "titulo_campeonato");
  EXPECT_EQ(entradas[235].nombre, "boton_unete_a_discord") << "the last of the game's screens";
  EXPECT_EQ(entradas.back().nombre, "informe_inicio_entrenamiento") << "the race report's after them";

  std::set<std::string_view> nombres;
  // Holds addresses, not texts. Two entries pointing at one string would overwrite each other on a
  // language switch, and one caption would show the other's text.
  std::set<const std::string*> cadenas;
  for (const TextoJuego::Entrada& entrada : entradas) {
    EXPECT_TRUE(nombres.insert(entrada.nombre).second) << "repeated " << entrada.nombre;
    EXPECT_TRUE(cadenas.insert(entrada.actual).second) << "shared string " << entrada.nombre;
  }
}

TEST_F(TextoJuegoTest, CambiarDeIdiomaCambiaCadaEntrada) {
  // The only captions written the same in both languages.
  const std::set<std::string_view> iguales_en_ambos{
      "titulo_campeonato", "subtitulo_campeonato", "info_modo_juego_0",
      "titulo_dificultad_amateur", "titulo_logro_18"};

  TextoJuego::EstablecerIdioma(ingles);
  // Copies of the texts, because the next switch rewrites the same strings; with pointers the
  // Spanish text would be compared with itself.
  std::vector<std::string> en_ingles;
  for (const TextoJuego::Entrada& entrada : TextoJuego::GetEntradas()) {
    EXPECT_FALSE(entrada.actual->empty()) << entrada.nombre;
    en_ingles.push_back(*entrada.actual);
  }

  TextoJuego::EstablecerIdioma(espanol);
  // Pairs each entry with its English copy by position, which relies on GetEntradas giving the
  // same order on both walks.
  std::size_t i = 0;
  for (const TextoJuego::Entrada& entrada : TextoJuego::GetEntradas()) {
    const std::string& en_espanol = *entrada.actual;
    EXPECT_FALSE(en_espanol.empty()) << entrada.nombre;
    // The exceptions are checked as well: a caption in the set that gets its own translation fails
    // here until it is taken out of the set.
    if (iguales_en_ambos.contains(entrada.nombre)) {
      EXPECT_EQ(en_espanol, en_ingles[i]) << entrada.nombre;
    } else {
      EXPECT_NE(en_espanol, en_ingles[i]) << entrada.nombre;
    }
    ++i;
  }
}

// One row serves both languages, since actual points at the live string and is read after the
// switch.
struct TextoLiteral {
  const std::string* actual;
  const char* espanol;
  const char* ingles;
};

TEST_F(TextoJuegoTest, TextosQueElJuegoFijaLiteralmente) {
  // Compared character by character, so line breaks and the spaces at either end of the race
  // messages count. A change of wording in the table has to be made here too.
  const std::vector<TextoLiteral> casos{
      {&TextoJuego::boton_atras, "ATRÁS", "BACK"},
      {&TextoJuego::titulo_campeonato_alta_velocidad, "Corvanta Championship [ALTA VELOCIDAD]",
       "Corvanta Championship [HIGH SPEED]"},
      {&TextoJuego::titulo_tutorial, "CONTROL DE CAMBIO DE CARRIL\nY ENTRADA A PITLANE",
       "LANE CHANGUE CONTROL\nAND PITLANE ENTRANCE"},
      {&TextoJuego::informacion_boxes, "Si el icono esta activado el coche realiza pitstop.",
       "If the icon is active the car pitstop."},
      {&TextoJuego::neumaticos_mal_estado, "Neumáticos en mal estado",
       "The tires are in poor\ncondition"},
      {&TextoJuego::mensaje_final_campeonato_ganado,
       "¡¡Enhorabuena!! Eres el ganador del \nCorvanta Championship",
       "Congratulations!! You are the winner of \nCorvanta Championship"},
      {&TextoJuego::informacion_tiempo_parada_boxes,
       "[Nivel formacion Ingenieros + Nivel formacion mecanicos]",
       "[Level Training Engineers + Level Training Mechanics"},
      {&TextoJuego::mensajes_carrera_0, " entra al pitlane ", " enter the pits "},
      {&TextoJuego::mensajes_carrera_6, " vuelta ", " lap starts"},
      {&TextoJuego::ordinal_1, "ª", "st"},
      {&TextoJuego::ordinal_4, "ª", "th"},
      {&TextoJuego::titulo_dificultad_avanzado, "AVANZADO", "AVANCED"},
      {&TextoJuego::info_dificultad_profesional, "IA es muy competitiva.\nMáxima recompensa.\n+EXP para el piloto",
       "The IA is very competitive.\nMaximun rewards.\n+EXP Driver"},
      // Pieces the screens join with numbers: "Expira en: 5 carreras", "3º o superior",
      // "En 10 min", "Final 1 st".
      {&TextoJuego::expira_en, "Expira en:", "Expires in:"},
      {&TextoJuego::carreras, "carreras", "races"},
      {&TextoJuego::posicion_x_o_superior, "o superior", "or above"},
      {&TextoJuego::en, "En", "In"},
      {&TextoJuego::final_carrera, "Final", "Finish"},
      {&TextoJuego::titulo_logro_0, "COMPLETA 1 CARRERA", "COMPLETE ONE RACE"},
      {&TextoJuego::titulo_logro_11, "GANA 4 CARRERAS\nEN 1 CAMPEONATO",
       "WIN 4 RACES\nIN THE CHAMPIONSHIP"},
      {&TextoJuego::titulo_logro_18, "PITSTOP < 3 SECONDS", "PITSTOP < 3 SECONDS"},
      {&TextoJuego::titulo_logro_23, "SUPERA 250 MPH", "GO FASTER THAN 250 MPH"},
  };
  for (const int idioma : {espanol, ingles}) {
    TextoJuego::EstablecerIdioma(idioma);
    for (const TextoLiteral& caso : casos) {
      EXPECT_EQ(*caso.actual, idioma == espanol ? caso.espanol : caso.ingles);
    }
  }
}

TEST_F(TextoJuegoTest, LogrosDeCircuitoEnOrdenDeTemporada) {
  const char* const circuitos[] = {"CALIFORNIA", "TENNESSEE", "DARLINGTON", "FLORIDA",
                                   "DOVER",      "MADISON",   "CAROLINA",   "INDIANA",
                                   "IOWA",       "KANSAS",    "KENTUCKY",   "VIRGINIA",
                                   "MICHIGAN",   "OHIO",      "TEXAS",      "ARIZONA"};
  // Maps the season order to the achievement numbers: k = 0 is titulo_logro_24 with CALIFORNIA,
  // and k = 15 is titulo_logro_39 with ARIZONA. Moving a circuit in either list breaks the
  // pairing.
  for (int k = 0; k < 16; ++k) {
    const std::string nombre = "titulo_logro_" + std::to_string(24 + k);
    TextoJuego::EstablecerIdioma(espanol);
    EXPECT_EQ(TextoDeEntrada(nombre), std::string("GANA 1 CARRERA\nEN ") + circuitos[k]);
    TextoJuego::EstablecerIdioma(ingles);
    EXPECT_EQ(TextoDeEntrada(nombre), std::string("WIN 1 RACE\nIN ") + circuitos[k]);
  }
}

// Joins a string to the array that feeds it where the two names differ, so that the link cannot be
// worked out from the name: the titulo_mapa_motor strings draw on the array_titulo_conduccion
// arrays.
struct EntradaConArrayRenombrado {
  const std::string* actual;
  const TextoJuego::TextosIdiomas* textos;
  const char* ingles;
};

TEST_F(TextoJuegoTest, EntradasCuyoArrayLlevaOtroNombre) {
  const std::vector<EntradaConArrayRenombrado> casos{
      {&TextoJuego::titulo_configuracion_seleccionada,
       &TextoJuego::array_titulo_configuracion_selecciona, "Selected setup"},
      {&TextoJuego::titulo_mapa_motor_conservador, &TextoJuego::array_titulo_conduccion_conservador,
       "Conservative"},
      {&TextoJuego::titulo_mapa_motor_equilibrado, &TextoJuego::array_titulo_conduccion_equilibrado,
       "Balanced"},
      {&TextoJuego::titulo_mapa_motor_agresivo, &TextoJuego::array_titulo_conduccion_agresivo,
       "Aggressive"},
      {&TextoJuego::descripcion_mapa_motor_conservador,
       &TextoJuego::array_descripcion_conduccion_conservador,
       "Less degradation of tires\nLess engine power\nAvoid engine failures"},
      {&TextoJuego::descripcion_mapa_motor_equilibrado,
       &TextoJuego::array_descripcion_conduccion_equilibrado,
       "Balanced tire wear\nBalanced power\nAvoid engine failures"},
      {&TextoJuego::descripcion_mapa_motor_agresivo,
       &TextoJuego::array_descripcion_conduccion_agresivo,
       "Greater tire wear\nMaximum engine power\nIncrease possible engine failures"},
  };
  TextoJuego::EstablecerIdioma(ingles);
  for (const EntradaConArrayRenombrado& caso : casos) {
    EXPECT_EQ(*caso.actual, caso.ingles);
    // The string and the array are each held against the literal, so a failure shows whether the
    // wrong text is in the array or the string is fed from another one.
    EXPECT_EQ((*caso.textos)[ingles], caso.ingles);
  }
  TextoJuego::EstablecerIdioma(espanol);
  for (const EntradaConArrayRenombrado& caso : casos) {
    // The rows carry no Spanish literal, so here the string is only compared with its own array;
    // the line after the loop pins one Spanish text outright.
    EXPECT_EQ(*caso.actual, (*caso.textos)[espanol]);
  }
  EXPECT_EQ(TextoJuego::titulo_mapa_motor_agresivo, "Agresivo");
}

TEST_F(TextoJuegoTest, NombreDelNeumaticoSegunElCompuesto) {
  const std::vector<std::string> espanol_por_compuesto{
      "Super Blandos", "Blandos", "Medios", "Duros", "Lluvia Intermedios", "Lluvia Extrema"};
  const std::vector<std::string> ingles_por_compuesto{"Super Soft", "Soft",         "Medium",
                                                      "Hard",       "Intermediate", "Wet"};
  // Runs without choosing a language and so relies on the table being in Spanish when the test
  // starts. The compound is the position in the list: 0 is "Super Blandos" and 5 is "Lluvia
  // Extrema".
  for (int compuesto = 0; compuesto < 6; ++compuesto) {
    EXPECT_EQ(TextoJuego::GetNombreNeumaticoSeleccionado(compuesto),
              espanol_por_compuesto[static_cast<std::size_t>(compuesto)]);
  }
  TextoJuego::EstablecerIdioma(ingles);
  for (int compuesto = 0; compuesto < 6; ++compuesto) {
    EXPECT_EQ(TextoJuego::GetNombreNeumaticoSeleccionado(compuesto),
              ingles_por_compuesto[static_cast<std::size_t>(compuesto)]);
  }
  // One step outside 0 to 5 on either side gives an empty string, not the name of a neighbouring
  // compound.
  EXPECT_EQ(TextoJuego::GetNombreNeumaticoSeleccionado(6), "");
  EXPECT_EQ(TextoJuego::GetNombreNeumaticoSeleccionado(-1), "");
}

TEST_F(TextoJuegoTest, LosTextosDeLibreaTienenSieteIdiomas) {
  // Checked when the test is compiled, so an array of another length stops the build before a test
  // can run.
  static_assert(std::tuple_size_v<decltype(TextoJuego::array_boton_cargar_librea)> == 7);
  static_assert(std::tuple_size_v<decltype(TextoJuego::array_info_carga_textura)> == 7);
  const TextoJuego::TextosIdiomasLibrea cargar_librea{
      "Cargar Librea",  "Load Livery",     "Carregar Decoração", "Muat Livery",
      "Charger Livrée", "Caricare Livrea", "Lackierung Laden"};
  // Comparing whole arrays fixes the order of the languages as well as their texts.
  EXPECT_EQ(TextoJuego::array_boton_cargar_librea, cargar_librea);

  const auto& carga_textura = TextoJuego::array_info_carga_textura;
  EXPECT_EQ(carga_textura[espanol],
            "- La ruta de la imagen es inválida o la imagen no es compatible.");
  EXPECT_EQ(carga_textura[ingles], "- The image path is invalid or the image is not compatible.");
  const std::set<std::string> distintos(carga_textura.begin(), carga_textura.end());
  // A set drops duplicates, so seven elements mean that no language repeats another's text.
  EXPECT_EQ(distintos.size(), 7u);
  EXPECT_FALSE(distintos.contains(""));

  // Only Spanish and English are ever selected, here as everywhere else.
  TextoJuego::EstablecerIdioma(ingles);
  EXPECT_EQ(TextoJuego::boton_cargar_librea, "Load Livery");
  // Position 4 does exist in this array, with "Charger Livrée", yet selecting 4 must give Spanish:
  // the length of an array does not make a language selectable.
  TextoJuego::EstablecerIdioma(4);
  EXPECT_EQ(TextoJuego::boton_cargar_librea, "Cargar Librea");
}

TEST_F(TextoJuegoTest, UnIdiomaDesconocidoDejaElJuegoEnEspanol) {
  // 7 is one past the end of the seven-language arrays, and the two extremes catch a check that
  // looks at only one side of the range.
  for (const int danado : {2, -1, 7, INT_MAX, INT_MIN}) {
    // English is set before each bad value so that the fallback has to change the strings;
    // otherwise the Spanish left by the previous round would pass unnoticed.
    TextoJuego::EstablecerIdioma(ingles);
    TextoJuego::EstablecerIdioma(danado);
    for (const TextoJuego::Entrada& entrada : TextoJuego::GetEntradas()) {
      EXPECT_EQ(*entrada.actual, entrada.textos[espanol]) << entrada.nombre << " with " << danado;
    }
  }
}

}  // namespace
