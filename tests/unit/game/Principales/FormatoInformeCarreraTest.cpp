// The race report's events in words, in both languages: one line per event, the names and figures
// in their places, cut at a whole character when the room is short.

#include "game/Principales/FormatoInformeCarrera.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "game/Principales/NombresPilotosCarrera.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {

// Turns race events into sentences and compares them with the exact text expected, in Spanish and
// in English. The fixture supplies a table where cars 0 and 7 have names, Evento builds the
// events, and LineaEvento is called both in its plain form and in the form that writes into a
// buffer given by the caller. The language is static state set before a line is made, so TearDown
// puts Spanish back for whichever test runs next. The last test needs no names or language and
// checks the template filling underneath on its own.
class FormatoInformeCarreraTest : public ::testing::Test {
 protected:
  FormatoInformeCarreraTest() {
    nombres.SetNombre(0, "Mara Quint");
    nombres.SetNombre(7, "Ilse Brandt");
  }
  void TearDown() override { TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol); }

  NombresPilotosCarrera nombres;
};

// Sets only what all events share; tyres, seconds, lane and overtaken car are left for the test to
// fill where the type uses them. The rain and track events pass -1 as the car, because they belong
// to nobody.
EventoCarrera Evento(TipoEventoCarrera tipo, int vuelta, int coche) {
  EventoCarrera e;
  e.tipo = tipo;
  e.vuelta = vuelta;
  e.indice_carrera = coche;
  return e;
}

TEST_F(FormatoInformeCarreraTest, EveryEventReadsAsALineInEitherLanguage) {
  EventoCarrera parada = Evento(TipoEventoCarrera::parada_boxes, 12, 0);
  parada.neumaticos = 1;
  // Seconds are rounded to one decimal, not cut: 6.34 gives 6.3, and 11.96 further down carries
  // over to 12.0. The decimal mark is a point in Spanish too.
  parada.segundos = 6.34f;
  EventoCarrera parada_lluvia = Evento(TipoEventoCarrera::parada_boxes, 30, 7);
  parada_lluvia.neumaticos = 5;
  parada_lluvia.segundos = 11.96f;
  EventoCarrera carril = Evento(TipoEventoCarrera::cambio_carril, 3, 0);
  carril.carril = 2;
  EventoCarrera boxes = Evento(TipoEventoCarrera::cambio_carril, 4, 0);
  boxes.carril = 3;
  EventoCarrera adelanta = Evento(TipoEventoCarrera::adelantamiento, 5, 7);
  // The car that gains the place is indice_carrera and the one that loses it is adelantado, so the
  // line names car 7 first.
  adelanta.adelantado = 0;
  struct Caso {
    EventoCarrera evento;
    const char* espanol;
    const char* ingles;
  };
  const Caso casos[] = {
      {parada, "Vuelta 12 — parada en boxes: Mara Quint monta neumáticos Blandos (6.3 s)",
       "Lap 12 — pit stop: Mara Quint fits Soft tires (6.3 s)"},
      {parada_lluvia, "Vuelta 30 — parada en boxes: Ilse Brandt monta neumáticos Lluvia Extrema (12.0 s)",
       "Lap 30 — pit stop: Ilse Brandt fits Wet tires (12.0 s)"},
      {carril, "Vuelta 3 — Mara Quint pasa al carril interior", "Lap 3 — Mara Quint moves to the inner lane"},
      {boxes, "Vuelta 4 — Mara Quint pasa al carril junto al pitlane",
       "Lap 4 — Mara Quint moves to the lane beside the pit lane"},
      {adelanta, "Vuelta 5 — Ilse Brandt adelanta a Mara Quint", "Lap 5 — Ilse Brandt overtakes Mara Quint"},
      {Evento(TipoEventoCarrera::accidente, 8, 7), "Vuelta 8 — Ilse Brandt sufre un accidente",
       "Lap 8 — Ilse Brandt crashes"},
      {Evento(TipoEventoCarrera::fallo_motor, 9, 0), "Vuelta 9 — Mara Quint rompe el motor",
       "Lap 9 — Mara Quint's engine fails"},
      {Evento(TipoEventoCarrera::lluvia_inicio, 10, -1), "Vuelta 10 — empieza a llover", "Lap 10 — it starts to rain"},
      {Evento(TipoEventoCarrera::pista_mojada, 11, -1), "Vuelta 11 — la pista está mojada", "Lap 11 — the track is wet"},
      {Evento(TipoEventoCarrera::lluvia_fin, 20, -1), "Vuelta 20 — deja de llover", "Lap 20 — the rain stops"},
      {Evento(TipoEventoCarrera::pista_seca, 24, -1), "Vuelta 24 — la pista se ha secado", "Lap 24 — the track is dry"},
  };
  for (int idioma : {TextoJuego::indice_idioma_espanol, TextoJuego::indice_idioma_ingles}) {
    TextoJuego::EstablecerIdioma(idioma);
    for (const Caso& c : casos) {
      const char* esperado = idioma == TextoJuego::indice_idioma_espanol ? c.espanol : c.ingles;
      EXPECT_EQ(FormatoInformeCarrera::LineaEvento(c.evento, nombres), esperado);
      // The race log's form, in fixed room, says the very same.
      std::array<char, FormatoInformeCarrera::bytes_linea> linea;
      EXPECT_EQ(FormatoInformeCarrera::LineaEvento(c.evento, nombres, linea), esperado);
    }
  }
  // Takes no car and names car 0. It relies on the loop above ending with English.
  EXPECT_EQ(FormatoInformeCarrera::LineaAbandono(14, nombres), "Lap 14 — Mara Quint retires from the race");
}

// Indices outside their tables, car 25, tyre 9 and lane -1, must give a question mark and leave
// the rest of the line whole.
TEST_F(FormatoInformeCarreraTest, WhatIsNoneOfTheGamesReadsAsAQuestionMark) {
  TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_ingles);
  EventoCarrera parada = Evento(TipoEventoCarrera::parada_boxes, 2, 25);
  parada.neumaticos = 9;
  parada.segundos = 4.0f;
  EXPECT_EQ(FormatoInformeCarrera::LineaEvento(parada, nombres), "Lap 2 — pit stop: ? fits ? tires (4.0 s)");
  EventoCarrera carril = Evento(TipoEventoCarrera::cambio_carril, 2, 0);
  carril.carril = -1;
  EXPECT_EQ(FormatoInformeCarrera::LineaEvento(carril, nombres), "Lap 2 — Mara Quint moves to ?");
}

TEST_F(FormatoInformeCarreraTest, ALineThatDoesNotFitIsCutAtAWholeCharacter) {
  TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
  const EventoCarrera e = Evento(TipoEventoCarrera::accidente, 12, 7);
  // "Vuelta 12 " is ten bytes; the dash after it takes three.
  for (std::size_t sitio : {10u, 11u, 12u}) {
    std::array<char, 16> linea{};
    EXPECT_EQ(FormatoInformeCarrera::LineaEvento(e, nombres, std::span<char>(linea.data(), sitio)), "Vuelta 12 ")
        << sitio << " bytes";
  }
  std::array<char, 14> justa{};
  // 10 bytes, 3 for the dash and 1 for the space fill all 14, so the result carries its own length
  // and needs no closing zero.
  EXPECT_EQ(FormatoInformeCarrera::LineaEvento(e, nombres, justa), "Vuelta 12 — ");

  // A long name is kept to its room, whole characters only.
  std::string largo;
  // Each ñ takes two bytes in UTF-8, making 80 in all. They fill the even room exactly; with an
  // "a" in front the count is odd, so the last byte stays unused.
  for (int i = 0; i < 40; ++i) largo += "ñ";
  nombres.SetNombre(3, largo);
  EXPECT_EQ(nombres.Nombre(3).size(), NombresPilotosCarrera::bytes_nombre);
  nombres.SetNombre(3, "a" + largo);
  EXPECT_EQ(nombres.Nombre(3).size(), NombresPilotosCarrera::bytes_nombre - 1);
  EXPECT_EQ(nombres.Nombre(20), "?");
}

// Marks run from {0} to {2} and may repeat. With three values {3} stays as text, while {1} with a
// single value disappears, so the digit decides what a mark is, not the number of values. An
// unclosed brace is copied as it stands.
TEST(FormatoInformeCarreraPlantilla, MarksAreFilledAndAnythingElseIsText) {
  const std::array<std::string_view, 3> valores = {"uno", "dos", "tres"};
  struct Caso {
    const char* plantilla;
    const char* resultado;
  };
  const Caso casos[] = {
      {"{0} y {1}, {2}", "uno y dos, tres"},
      {"{2}{2}", "trestres"},
      {"{x} {3} {0", "{x} {3} {0"},
      {"{", "{"},
      {"fin {0}{", "fin uno{"},
      {"", ""},
  };
  for (const Caso& c : casos) {
    std::array<char, 64> destino{};
    // The returned count is what delimits the text, and an empty template must give 0.
    const std::size_t n = FormatoInformeCarrera::Rellenar(c.plantilla, valores, destino, 0);
    EXPECT_EQ(std::string_view(destino.data(), n), c.resultado) << c.plantilla;
  }
  // A mark with no value given is left out.
  std::array<char, 64> destino{};
  const std::array<std::string_view, 1> uno = {"a"};
  const std::size_t n = FormatoInformeCarrera::Rellenar("{0}-{1}", uno, destino, 0);
  EXPECT_EQ(std::string_view(destino.data(), n), "a-");
}

}  // namespace
