// Race frames with the HUD allocate nothing: the two refreshes, the lap counter and its banner,
// the speedometer's wobble, the warnings and the central panel's pause all reuse what was made
// before the race. (A button press is left out: the engine's click dispatch is its own matter.)

#include "tests/support/AllocationCounter.hpp"
#include "tests/unit/game/GUI/FixtureHud.hpp"

namespace hud_test {
namespace {

class HudMemoriaTest : public FixtureHud {};

TEST_F(HudMemoriaTest, RaceFramesWithTheHudAllocateNothing) {
  CargarHud(kModoCarrera);
  HastaLaSalida();
  ASSERT_TRUE(h.RunUntil([this] { return gui().GetPanelInformacionVisible() == 0; }, 120));
  ASSERT_TRUE(Pulsar("BotonCerrar"));
  gui().efecto_cuentakilometros_activado = true;
  h.RunSeconds(3.0f);

  std::size_t antes = testing_support::AllocationsSoFar();
  h.RunSeconds(20.0f);  // two laps of the test oval, each with its banner
  // Worn tyres: the hint, the central panel and the pause.
  neumaticos().estado_neumaticos = 12.0f;
  h.Step(30);
  ASSERT_EQ(gui().GetPanelInformacionVisible(), MensajeCentralInformacion::panel_neumaticos_gastados);
  EXPECT_EQ(testing_support::AllocationsSoFar(), antes);
  EXPECT_GE(logica().lap, 3);

  ASSERT_TRUE(Pulsar("BotonCerrar"));
  antes = testing_support::AllocationsSoFar();
  h.RunSeconds(5.0f);
  EXPECT_EQ(testing_support::AllocationsSoFar(), antes);
}

}  // namespace
}  // namespace hud_test
