// The race clock's two time texts: the whole-second text shown while a lap runs, and the exact
// text of best laps, lists and results.

#include <gtest/gtest.h>

#include <string>

#include "game/Principales/Cronometro.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Checks the race clock by writing its time field directly and reading the two texts it makes,
// then by letting it run on the game clock. The short text comes from a table filled in when the
// scene loads, and the exact one is computed and leaves its minutes, seconds and hundredths in
// fields. A running clock changes its time through CronometroUpdate, so the last test calls that
// before each reading.
class CronometroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().scenes().Register("EscenaCrono", [this](engine::Scene& escena) {
      crono = &escena.CreateObject("Crono").AddComponent<Cronometro>();
    });
    ASSERT_TRUE(h.Load("EscenaCrono"));
  }
  testing_support::Harness h;
  Cronometro* crono = nullptr;
};

// Time in seconds and the text expected for it.
struct CasoTexto {
  float segundos;
  const char* texto;
};

TEST_F(CronometroTest, WholeSecondTextCoversFiveMinutesThenSaysMore) {
  const CasoTexto casos[] = {
      {0.0f, "00:00"},  {0.99f, "00:00"},   {1.0f, "00:01"},    {9.5f, "00:09"},     {59.999f, "00:59"},
      {60.0f, "01:00"}, {83.456f, "01:23"}, {299.99f, "04:59"}, {300.0f, "> 05:00"}, {1234.0f, "> 05:00"},
  };
  for (const CasoTexto& caso : casos) {
    crono->tiempo_crono = caso.segundos;
    EXPECT_EQ(crono->TiempoCronoTexto(), caso.texto) << caso.segundos << " s";
    EXPECT_EQ(crono->text_time, caso.texto);
  }
}

TEST_F(CronometroTest, WholeSecondTableHoldsFiveMinutesAndLeavesTheRestEmpty) {
  EXPECT_EQ(crono->array_tiempos[0], "00:00");
  // The index is the whole number of seconds, so entry 61 reads 01:01 and 299 is the last one
  // filled.
  EXPECT_EQ(crono->array_tiempos[61], "01:01");
  EXPECT_EQ(crono->array_tiempos[299], "04:59");
  EXPECT_TRUE(crono->array_tiempos[300].empty());
  EXPECT_TRUE(crono->array_tiempos[500].empty());
}

TEST_F(CronometroTest, ExactTextCutsHundredthsAndKeepsItsParts) {
  struct Caso {
    float segundos;
    const char* texto;
    int minutos, segundos_parte, fraccion;
  };
  // Hundredths are cut, not rounded: 83.456 s is 1 min, 23 s and 45 hundredths. Negative times
  // read as zero, and minutes go past 59 because there are no hours.
  const Caso casos[] = {
      {0.0f, "00:00,00", 0, 0, 0},        {-3.5f, "00:00,00", 0, 0, 0},    {83.456f, "01:23,45", 1, 23, 45},
      {59.999f, "00:59,99", 0, 59, 99},   {3600.0f, "60:00,00", 60, 0, 0}, {0.07f, "00:00,07", 0, 0, 7},
      {6000.5f, "100:00,50", 100, 0, 50}, {125.5f, "02:05,50", 2, 5, 50},
  };
  for (const Caso& caso : casos) {
    crono->tiempo_crono = caso.segundos;
    EXPECT_EQ(crono->TiempoCronoTextoExacto(), caso.texto) << caso.segundos << " s";
    EXPECT_EQ(crono->text_time_exacto, caso.texto);
    EXPECT_EQ(crono->minutos, caso.minutos);
    EXPECT_EQ(crono->segundos, caso.segundos_parte);
    EXPECT_EQ(crono->fraccion, caso.fraccion);
    EXPECT_EQ(Cronometro::FormatearTiempo(caso.segundos), caso.texto);
  }
}

TEST_F(CronometroTest, ClockRunsOnTheGameClockAndStandsStillWhilePaused) {
  // Half a second passes before the start, so a clock that counted from the scene load would read
  // 1.5 and fail.
  h.Step(30);
  crono->IniciarCronometro();
  h.Step(60);
  crono->CronometroUpdate();
  EXPECT_NEAR(crono->TiempoCronoNumerico(), 1.0f, 1e-3f);
  h.engine().time().SetTimeScale(0.0f);
  h.Step(120);
  crono->CronometroUpdate();
  EXPECT_NEAR(crono->TiempoCronoNumerico(), 1.0f, 1e-3f);
}

}  // namespace
