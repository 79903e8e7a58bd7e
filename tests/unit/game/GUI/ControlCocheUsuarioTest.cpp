// The user's lane and pit buttons: what they write on the car, the race-wide overtaking flag they
// hold for 3 s, the pit-lane lock and the keys that press them.

#include "tests/unit/game/GUI/FixtureHud.hpp"

namespace hud_test {
namespace {

class ControlCocheUsuarioTest : public FixtureHud {
 protected:
  void SetUp() override {
    FixtureHud::SetUp();
    CargarHud(kModoCarrera);
    // The first frame: the race logic clears the overtaking flag as the race starts.
    h.Step();
    // No central panel covers the buttons in these tests.
    central().mensaje_inicio_mostrado = true;
  }
  void PulsarTecla(engine::Key tecla) {
    h.engine().input().PushKey(tecla);
    h.Step();
  }
};

TEST_F(ControlCocheUsuarioTest, ALaneButtonSetsBothLanesAndHoldsTheRaceWideFlagForThreeSeconds) {
  ASSERT_TRUE(Visible("IconoManoBotonesCarriles"));
  ASSERT_TRUE(Pulsar("BotonExterior"));
  EXPECT_EQ(player().carril_actual, ControlCocheUsuario::carril_exterior);
  EXPECT_EQ(player().carril_base, ControlCocheUsuario::carril_exterior);
  EXPECT_TRUE(controles().GetAdelantando());
  EXPECT_TRUE(DatosCoches::coche_adelantando);
  EXPECT_FALSE(Visible("IconoManoBotonesCarriles"));

  // A second press half-way does not restart the 3 s.
  h.RunSeconds(1.5f);
  ASSERT_TRUE(Pulsar("BotonInterior"));
  EXPECT_EQ(player().carril_actual, ControlCocheUsuario::carril_interior);
  h.RunSeconds(1.4f);
  EXPECT_TRUE(DatosCoches::coche_adelantando);
  h.RunSeconds(0.2f);
  EXPECT_FALSE(DatosCoches::coche_adelantando);
  EXPECT_FALSE(controles().GetAdelantando());
}

TEST_F(ControlCocheUsuarioTest, TheLaneTheCarIsAlreadyInStillCountsAsALaneChange) {
  player().SetCarrilActual(ControlCocheUsuario::carril_central);
  ASSERT_TRUE(Pulsar("BotonCentral"));
  EXPECT_TRUE(DatosCoches::coche_adelantando);
}

TEST_F(ControlCocheUsuarioTest, ThePitButtonTogglesTheRequestAndItsHintGoesForGood) {
  ASSERT_FALSE(Visible("IconoPitstop"));
  // A warning has pointed the user at the pit button.
  controles().icono_mano_boxes->SetActive(true);

  ASSERT_TRUE(Pulsar("BotonPararEnBoxes"));
  EXPECT_TRUE(player().ir_a_boxes);
  EXPECT_TRUE(controles().GetBotonIrABoxesActivado());
  EXPECT_TRUE(Visible("IconoPitstop"));
  EXPECT_FALSE(Visible("IconoManoBoxes"));

  ASSERT_TRUE(Pulsar("BotonPararEnBoxes"));
  EXPECT_FALSE(player().ir_a_boxes);
  EXPECT_FALSE(Visible("IconoPitstop"));
  EXPECT_FALSE(Visible("IconoManoBoxes"));
}

TEST_F(ControlCocheUsuarioTest, ThePitLaneLocksAllFourButtonsUntilTheCarLeavesIt) {
  ASSERT_TRUE(Pulsar("BotonPararEnBoxes"));
  ASSERT_TRUE(Pulsar("BotonInterior"));
  h.RunSeconds(3.5f);
  ASSERT_FALSE(DatosCoches::coche_adelantando);

  controles().DesactivarBotonesCarrilesEntradaPitlane();
  // The request has been taken; the car keeps its own flag until its stop ends.
  EXPECT_FALSE(controles().GetBotonIrABoxesActivado());
  EXPECT_FALSE(Visible("IconoPitstop"));
  EXPECT_TRUE(player().ir_a_boxes);

  for (const char* boton : {"BotonExterior", "BotonCentral", "BotonInterior", "BotonPararEnBoxes"}) {
    EXPECT_FALSE(Pulsar(boton)) << boton;
  }
  // The methods the buttons call do nothing either.
  controles().BotonExterior();
  controles().BotonPararEnBoxes();
  EXPECT_EQ(player().carril_actual, ControlCocheUsuario::carril_interior);
  EXPECT_FALSE(DatosCoches::coche_adelantando);
  EXPECT_FALSE(controles().GetBotonIrABoxesActivado());

  controles().ActivarBotonesCarriles();
  EXPECT_TRUE(Visible("IconoManoBotonesCarriles"));
  ASSERT_TRUE(Pulsar("BotonExterior"));
  EXPECT_EQ(player().carril_actual, ControlCocheUsuario::carril_exterior);
}

TEST_F(ControlCocheUsuarioTest, DisabledControlsTakeNoPress) {
  // The contact handler switches the controls off while the user's car is in a collision.
  controles().SetEnabled(false);
  EXPECT_FALSE(Pulsar("BotonExterior"));
  controles().BotonPararEnBoxes();
  EXPECT_FALSE(player().ir_a_boxes);
  controles().SetEnabled(true);
  EXPECT_TRUE(Pulsar("BotonPararEnBoxes"));
}

TEST_F(ControlCocheUsuarioTest, TheLaneIndicatorShowsTheCarsLaneAndNoneInThePitLane) {
  const char* const indicadores[3] = {"IconoCarril_0", "IconoCarril_1", "IconoCarril_2"};
  for (int carril : {2, 0, 1}) {
    controles().EstablecerIconoBotones(carril);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Visible(indicadores[c]), c == carril) << "lane " << carril;
  }
  controles().EstablecerIconoBotones(ControlCocheUsuario::carril_pitlane);
  for (const char* indicador : indicadores) EXPECT_FALSE(Visible(indicador));
}

TEST_F(ControlCocheUsuarioTest, KeysPressTheButtonsLeftToRight) {
  PulsarTecla(engine::Key::Digit1);
  EXPECT_EQ(player().carril_actual, ControlCocheUsuario::carril_interior);
  PulsarTecla(engine::Key::Digit3);
  EXPECT_EQ(player().carril_actual, ControlCocheUsuario::carril_exterior);
  PulsarTecla(engine::Key::Digit2);
  EXPECT_EQ(player().carril_actual, ControlCocheUsuario::carril_central);
  PulsarTecla(engine::Key::P);
  EXPECT_TRUE(player().ir_a_boxes);

  // Under the lock a key is as dead as its button.
  controles().DesactivarBotonesCarrilesEntradaPitlane();
  PulsarTecla(engine::Key::Digit1);
  EXPECT_EQ(player().carril_actual, ControlCocheUsuario::carril_central);
  // And while the race is paused the keys are not read.
  controles().ActivarBotonesCarriles();
  h.engine().time().SetTimeScale(0.0f);
  PulsarTecla(engine::Key::Digit3);
  EXPECT_EQ(player().carril_actual, ControlCocheUsuario::carril_central);
}

}  // namespace
}  // namespace hud_test
