// The user's car drafting behind another car: when it may draft, how the bonus builds over five
// seconds in the slipstream and how long it lasts after leaving it.

#include <gtest/gtest.h>

#include "tests/unit/game/ControlVehiculos/Trafico/FixtureTrafico.hpp"

namespace trafico_test {
namespace {

class RebufoTest : public FixtureTrafico {
 protected:
  // The user's car 8 behind car 1 in the centre lane.
  void EnElRebufo(float velocidad_player, float velocidad_delante) {
    CargarCarreraTrafico();
    SoloCoches({0, 1});
    Colocar(1, 1, 8.0f, velocidad_delante);
    Colocar(0, 1, 0.0f, velocidad_player);
    coche(0).velocidad_resultante = 70.0f;
    h.Step();
  }
  // One frame of the user's car's traffic steps, as its controller runs them.
  void PasoTrafico(float estado_neumaticos, float gasolina) {
    h.Step();
    ControlCoche& c = coche(0);
    detector(0).EvitarColision();
    if (c.coche_delante) {
      detector(0).ModoRebufo(estado_neumaticos, gasolina);
    } else {
      detector(0).SinRebufo();
    }
  }
};

TEST_F(RebufoTest, WhenTheUsersCarMayDraft) {
  struct Caso {
    float neumaticos;  // % tyre condition
    float gasolina;    // % fuel
    float velocidad;   // of the user's car; the car ahead runs at 60
    bool rebufo;
    const char* que;
  };
  const Caso casos[] = {
      {100.0f, 100.0f, 55.0f, true, "a fit car drafts even when slower"},
      {21.0f, 2.0f, 55.0f, true, "tyres just above 20 % and 2 % of fuel are enough"},
      {20.0f, 100.0f, 55.0f, false, "worn tyres: no drafting while slower"},
      {20.0f, 100.0f, 65.0f, true, "worn tyres: drafting while faster than the car ahead"},
      {100.0f, 1.9f, 55.0f, false, "an almost empty tank"},
      {100.0f, -5.0f, 55.0f, false, "a tank read below 1 % counts as 1 %"},
      {0.0f, 0.0f, 61.0f, true, "anything goes while catching the car ahead"},
  };
  for (const Caso& caso : casos) {
    EnElRebufo(caso.velocidad, 60.0f);
    for (int frame = 0; frame < 30; ++frame) PasoTrafico(caso.neumaticos, caso.gasolina);
    EXPECT_EQ(coche(0).tiempo_rebufo > 0.0f, caso.rebufo) << caso.que;
    EXPECT_EQ(detector(0).GetHUDRebufoVisible(), caso.rebufo) << caso.que;
  }
}

TEST_F(RebufoTest, TheBonusComesAfterFiveSecondsAndLastsUntilTheTimerRunsDown) {
  EnElRebufo(60.0f, 60.0f);
  ControlCoche& c = coche(0);
  const double inicio = ahora();
  while (ahora() - inicio < 4.95) {
    PasoTrafico(100.0f, 100.0f);
    ASSERT_EQ(c.potencia_extra_rebufo, 0.0f) << "at " << ahora() - inicio << " s";
    ASSERT_FALSE(detector(0).GetIconoPotenciaRebufoVisible());
    ASSERT_TRUE(detector(0).GetHUDRebufoVisible());
  }
  for (int frame = 0; frame < 10; ++frame) PasoTrafico(100.0f, 100.0f);
  EXPECT_EQ(c.potencia_extra_rebufo, 5.0f);
  EXPECT_EQ(c.tiempo_rebufo, 5.0f) << "the timer stops at 5";
  EXPECT_TRUE(detector(0).GetIconoPotenciaRebufoVisible());
  for (int frame = 0; frame < 120; ++frame) PasoTrafico(100.0f, 100.0f);
  EXPECT_EQ(c.tiempo_rebufo, 5.0f);

  // Out of the slipstream: the indicator goes at once, the bonus only after the timer's 5 s.
  coche(1).object().SetActive(false);
  const double fuera = ahora();
  PasoTrafico(100.0f, 100.0f);
  EXPECT_FALSE(detector(0).GetHUDRebufoVisible());
  while (ahora() - fuera < 4.95) {
    PasoTrafico(100.0f, 100.0f);
    ASSERT_EQ(c.potencia_extra_rebufo, 5.0f) << "at " << ahora() - fuera << " s";
    ASSERT_TRUE(detector(0).GetIconoPotenciaRebufoVisible());
  }
  for (int frame = 0; frame < 10; ++frame) PasoTrafico(100.0f, 100.0f);
  EXPECT_EQ(c.potencia_extra_rebufo, 0.0f);
  EXPECT_EQ(c.tiempo_rebufo, 0.0f);
  EXPECT_FALSE(detector(0).GetIconoPotenciaRebufoVisible());
}

TEST_F(RebufoTest, CloseInTheSlipstreamTheCarHoldsTheSpeedAheadFurtherBackItChasesItsOwn) {
  struct Caso {
    float separacion;
    float esperada;  // after one step from 60, behind a car at 50, with a target of 70
  };
  const float normal = 0.5f * kDt;
  const float rapido = 0.5f * 10.0f * kDt;
  const Caso casos[] = {
      {12.0f, 60.0f + (70.0f - 60.0f) * normal},
      {9.0f, 60.0f + (50.0f - 60.0f) * rapido},
  };
  for (const Caso& caso : casos) {
    EnElRebufo(60.0f, 50.0f);
    coche(1).transform().SetPosition({kXRectaPrincipal, kAlturaCoche, caso.separacion});
    h.Step();
    detector(0).EvitarColision();
    ASSERT_TRUE(coche(0).coche_delante);
    detector(0).ModoRebufo(100.0f, 100.0f);
    EXPECT_NEAR(coche(0).GetVelocidad(), caso.esperada, 1e-4f) << "gap " << caso.separacion;
  }
}

TEST_F(RebufoTest, InThePitLaneTheIndicatorsGoButTheTimerStays) {
  EnElRebufo(60.0f, 60.0f);
  for (int frame = 0; frame < 60 * 6; ++frame) PasoTrafico(100.0f, 100.0f);
  ASSERT_TRUE(detector(0).GetIconoPotenciaRebufoVisible());
  detector(0).OcultarIndicadoresRebufo();
  EXPECT_FALSE(detector(0).GetHUDRebufoVisible());
  EXPECT_FALSE(detector(0).GetIconoPotenciaRebufoVisible());
  EXPECT_EQ(coche(0).tiempo_rebufo, 5.0f);
  EXPECT_EQ(coche(0).potencia_extra_rebufo, 5.0f);
}

}  // namespace
}  // namespace trafico_test
