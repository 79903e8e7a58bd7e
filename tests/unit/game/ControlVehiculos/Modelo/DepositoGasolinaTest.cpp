// The user's fuel tank: it drains with the distance driven while the race runs, never reads below
// 1 %, stands still in the box and before the start, and a stop fills it.

#include <gtest/gtest.h>

#include "tests/unit/game/ControlVehiculos/Modelo/FixtureModelo.hpp"

namespace modelo_test {
namespace {

// Drain is time times speed times 0.002, so one second at 80 costs 0.16 points. The near-empty
// case starts at 1.05 and asks for 10 * 80 * 0.002 = 1.6 points, which would pass zero, yet the
// reading stops at exactly 1.
TEST(DepositoGasolinaConsumo, DrainsWithSpeedAndStopsAtOnePercent) {
  DepositoGasolina d;
  d.Consumir(1.0f, 80.0f);
  EXPECT_NEAR(d.GetEstadoDepositoGasolina(), 100.0f - 0.16f, 1e-4f) << "80 units/s drain 0.16 points a second";
  d.Consumir(1.0f, 0.0f);
  EXPECT_NEAR(d.GetEstadoDepositoGasolina(), 100.0f - 0.16f, 1e-4f) << "a car standing still burns nothing";
  d.estado_deposito_gasolina = 1.05f;
  d.Consumir(10.0f, 80.0f);
  EXPECT_EQ(d.GetEstadoDepositoGasolina(), 1.0f);
  d.Consumir(10.0f, 80.0f);
  EXPECT_EQ(d.GetEstadoDepositoGasolina(), 1.0f) << "an empty tank reads 1 %";
  d.RestaurarDepositoGasolina();
  EXPECT_EQ(d.GetEstadoDepositoGasolina(), 100.0f);
  // Writing the field directly bypasses the floor in Consumir, so this proves that the getter
  // limits the value itself.
  d.estado_deposito_gasolina = -3.0f;
  EXPECT_EQ(d.GetEstadoDepositoGasolina(), 1.0f) << "read within 1..100 whatever is stored";
}

class DepositoGasolinaTest : public FixtureModelo {};

TEST_F(DepositoGasolinaTest, OnlyTheUserCarCarriesATank) {
  CargarCarreraModelo(carrera_test::kModoCarrera);
  EXPECT_NE(coche(0).GetComponent<DepositoGasolina>(), nullptr);
  EXPECT_EQ(deposito().script_coche_player, &coche(0));
  EXPECT_EQ(coche(1).GetComponent<DepositoGasolina>(), nullptr);
}

TEST_F(DepositoGasolinaTest, TheTankDrainsWithTheDistanceDrivenWhileTheRaceRuns) {
  CargarCarreraModelo(carrera_test::kModoEntrenamiento);
  h.RunSeconds(3.0f);
  EXPECT_EQ(deposito().GetEstadoDepositoGasolina(), 100.0f) << "before the start";
  HastaLaSalida();
  // Both baselines are taken at the start, so only the distance and fuel of the next 20 seconds
  // are compared.
  const float distancia_salida = coche(0).distancia_total_recorrida_logros;
  const float nivel_salida = deposito().GetEstadoDepositoGasolina();
  h.RunSeconds(20.0f);
  const float distancia = coche(0).distancia_total_recorrida_logros - distancia_salida;
  // Guards the comparison below: 500 units cost one whole point, fifty times the 0.02 tolerance,
  // so a car that hardly moved cannot pass.
  ASSERT_GT(distancia, 500.0f);
  EXPECT_NEAR(nivel_salida - deposito().GetEstadoDepositoGasolina(), distancia * 0.002f, 0.02f);

  // The level is read after the flag is set and before another frame runs, which is why exact
  // equality can be asked for.
  coche(0).en_parada = true;
  const float en_box = deposito().GetEstadoDepositoGasolina();
  h.RunSeconds(2.0f);
  EXPECT_EQ(deposito().GetEstadoDepositoGasolina(), en_box) << "standing in the box";
}

}  // namespace
}  // namespace modelo_test
