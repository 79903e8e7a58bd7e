// The user's pit-stop gauge: the elapsed-time texts, the gauge filling in the stop's time and
// hiding itself just after it, and its start from the user's car's stop time.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/IndicadorProgresoCambioRuedas.hpp"
#include "game/Principales/Referencias.hpp"
#include "tests/support/Harness.hpp"

namespace {

using Indicador = IndicadorProgresoCambioRuedas;

TEST(IndicadorProgresoCambioRuedasTexto, TenthsRoundedHalfToEvenInTheirShortestFormWithTheSecondsMark) {
  struct Caso {
    float segundos;
    const char* texto;
  };
  const Caso casos[] = {
      {0.0f, "0\nsec"},    {0.04f, "0\nsec"},   {0.1f, "0.1\nsec"},   {0.25f, "0.2\nsec"},
      {0.75f, "0.8\nsec"}, {1.0f, "1\nsec"},    {1.25f, "1.2\nsec"},  {2.3f, "2.3\nsec"},
      {3.97f, "4\nsec"},   {4.46f, "4.5\nsec"}, {12.5f, "12.5\nsec"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Indicador::TextoTiempo(Indicador::Decimas(c.segundos)), c.texto) << c.segundos << " s";
  }
}

class IndicadorProgresoCambioRuedasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Referencias::Limpiar();
    h.engine().scenes().Register("EscenaIndicador", [this](engine::Scene& escena) {
      // The user's car only lends its stop time: it stays out of the scene's frames.
      engine::Object& objeto_coche = escena.CreateObject("Player");
      objeto_coche.SetActive(false);
      coche = &objeto_coche.AddComponent<ControlCoche>();
      engine::Object& lienzo = escena.CreateObject("Lienzo");
      lienzo.AddComponent<engine::ui::Canvas>();
      engine::Object& objeto = escena.CreateObject(ControlCoche::nombre_indicador_progreso, &lienzo.transform());
      indicador = &objeto.AddComponent<Indicador>();
      indicador->guitexture_progreso = &objeto.AddComponent<engine::ui::Image>();
      indicador->texto_tiempo = &escena.CreateObject("Texto", &objeto.transform()).AddComponent<engine::ui::Label>();
      indicador->script_coche_player = coche;
    });
    ASSERT_TRUE(h.Load("EscenaIndicador"));
    h.Step();
  }

  testing_support::Harness h;
  ControlCoche* coche = nullptr;
  Indicador* indicador = nullptr;
};

TEST_F(IndicadorProgresoCambioRuedasTest, TheGaugeFillsInTheStopsTimeAndHidesJustAfterIt) {
  coche->tiempo_parada = 4.0f;
  indicador->Iniciar();
  EXPECT_EQ(indicador->tiempo_parada, 4.0f);
  EXPECT_FLOAT_EQ(indicador->velocidad_progreso, 25.0f) << "percent per second";
  EXPECT_FALSE(indicador->progreso_finalizado);
  // Half way through the stop the picture is half full and the label shows the time run.
  h.RunSeconds(2.0f);
  EXPECT_NEAR(indicador->progreso, 50.0f, 0.5f);
  EXPECT_NEAR(indicador->guitexture_progreso->fill_amount(), std::floor(indicador->progreso) / 100.0f, 1e-6f);
  EXPECT_EQ(indicador->texto_tiempo->text(), "2\nsec");
  EXPECT_NEAR(indicador->tiempo_progreso, 2.0f, 1e-3f);
  // Still shown as the stop ends; gone 1 % of the stop later.
  h.RunSeconds(2.02f);
  EXPECT_TRUE(indicador->object().activeSelf());
  EXPECT_EQ(indicador->guitexture_progreso->fill_amount(), 1.0f);
  h.RunSeconds(0.05f);
  EXPECT_FALSE(indicador->object().activeSelf());
  EXPECT_TRUE(indicador->progreso_finalizado);

  // Shown again for the next stop, from the start.
  indicador->object().SetActive(true);
  coche->tiempo_parada = 3.2f;
  indicador->Iniciar();
  EXPECT_EQ(indicador->progreso, 0.0f);
  EXPECT_EQ(indicador->tiempo_progreso, 0.0f);
  h.Step();
  EXPECT_EQ(indicador->texto_tiempo->text(), "0\nsec");
  EXPECT_TRUE(indicador->object().activeSelf());
}

TEST_F(IndicadorProgresoCambioRuedasTest, WithoutAUsersCarTheGaugeRunsATenthOfASecond) {
  indicador->script_coche_player = nullptr;
  indicador->Iniciar();
  EXPECT_FLOAT_EQ(indicador->tiempo_parada, 0.1f);
  h.Step(8);
  EXPECT_FALSE(indicador->object().activeSelf());
}

TEST_F(IndicadorProgresoCambioRuedasTest, ThePausedGameHoldsTheGauge) {
  coche->tiempo_parada = 4.0f;
  indicador->Iniciar();
  h.RunSeconds(1.0f);
  const float progreso = indicador->progreso;
  h.engine().time().SetTimeScale(0.0f);
  h.Step(120);
  EXPECT_EQ(indicador->progreso, progreso);
  h.engine().time().SetTimeScale(1.0f);
  h.Step();
  EXPECT_GT(indicador->progreso, progreso);
}

}  // namespace
