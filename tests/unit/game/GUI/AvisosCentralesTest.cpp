// The warnings of the user's car: the central panels that pause the race and come back no
// sooner than 40 s of race time later, the pulsing icons and the hint on the pit button.

#include "engine/physics/BoxCollider.hpp"
#include "game/GUI/IluminacionPeriodicaGUITexture.hpp"
#include "scenes/Hud/ConstruirMenusCarrera.hpp"
#include "tests/unit/game/GUI/FixtureHud.hpp"

namespace hud_test {
namespace {

class AvisosCentralesTest : public FixtureHud {
 protected:
  void Cargar(int modo = kModoCarrera) {
    CargarHud(modo);
    h.Step();
    // The controls reminder after the start has its own test.
    central().mensaje_inicio_mostrado = true;
    DatosGenerales::conduccion_seleccionada = static_cast<int>(TipoConduccion::equilibrado);
  }
  bool Panel(int i) { return Visible(("PanelInformacion_" + std::to_string(i)).c_str()); }
  // Every panel's close button is "BotonCerrar": the path names the panel, so closing fails when
  // another panel is the one up.
  bool Cerrar(int i) {
    const std::string n = std::to_string(i);
    return Pulsar(
        ("CanvasAvisosCentrales/PanelInformacion_" + n + "/TarjetaPanelInformacion_" + n + "/BotonCerrar").c_str());
  }
  bool Mano() { return Visible("IconoManoBoxes"); }
};

TEST_F(AvisosCentralesTest, TheStartReminderPausesTheRaceOneSecondAfterTheRelease) {
  for (int modo : {kModoCarrera, kModoEntrenamiento}) {
    CargarHud(modo);
    HastaLaSalida();
    const double salida_en = ahora();
    h.RunSeconds(0.9f);
    EXPECT_FALSE(Panel(MensajeCentralInformacion::panel_inicio));
    ASSERT_TRUE(h.RunUntil([this] { return Panel(MensajeCentralInformacion::panel_inicio); }, 20));
    EXPECT_NEAR(ahora() - salida_en, MensajeCentralInformacion::retardo_mensaje_inicio, 0.05);
    EXPECT_FLOAT_EQ(EscalaTiempo(), 0.0f);
    EXPECT_EQ(gui().GetPanelInformacionVisible(), MensajeCentralInformacion::panel_inicio);

    ASSERT_TRUE(Cerrar(MensajeCentralInformacion::panel_inicio));
    EXPECT_EQ(gui().GetPanelInformacionVisible(), -1);
    EXPECT_FLOAT_EQ(EscalaTiempo(), 1.0f);
    EXPECT_FALSE(Panel(MensajeCentralInformacion::panel_inicio));
    h.RunSeconds(3.0f);
    EXPECT_FALSE(Panel(MensajeCentralInformacion::panel_inicio));  // once only
  }
}

TEST_F(AvisosCentralesTest, WornTyresWarnOnceEveryFortySecondsOfUnpausedRaceTime) {
  Cargar();
  neumaticos().estado_neumaticos = 15.0f;
  h.Step();
  ASSERT_TRUE(Panel(MensajeCentralInformacion::panel_neumaticos_gastados));
  EXPECT_FLOAT_EQ(EscalaTiempo(), 0.0f);
  EXPECT_TRUE(Mano());
  ASSERT_TRUE(Cerrar(MensajeCentralInformacion::panel_neumaticos_gastados));

  h.RunSeconds(20.0f);
  // Ten seconds in a menu do not count toward the 40.
  h.engine().time().SetTimeScale(0.0f);
  h.Step(600);
  h.engine().time().SetTimeScale(1.0f);
  h.RunSeconds(19.0f);
  EXPECT_FALSE(Panel(MensajeCentralInformacion::panel_neumaticos_gastados));
  EXPECT_FLOAT_EQ(EscalaTiempo(), 1.0f);
  h.RunSeconds(1.5f);
  EXPECT_TRUE(Panel(MensajeCentralInformacion::panel_neumaticos_gastados));
}

// A warning that comes due while a menu holds the race waits for the menu to close: shown over
// the tyre menu of a stop it would hide that menu and resume the race when closed.
TEST_F(AvisosCentralesTest, AWarningDueInAMenuWaitsUntilTheRaceResumes) {
  Cargar();
  gui().BotonAbrirMenuEstrategiaNeumaticos();
  neumaticos().estado_neumaticos = 15.0f;
  player().estado_motor = 3.0f;
  h.Step(5);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Panel(i));
  EXPECT_TRUE(Visible(scenes::kPanelEstrategiaNeumaticos));
  ASSERT_TRUE(Pulsar(scenes::kBotonCerrarMenus));
  h.Step();
  EXPECT_TRUE(Panel(MensajeCentralInformacion::panel_neumaticos_gastados) ||
              Panel(MensajeCentralInformacion::panel_fallo_motor));
  EXPECT_FLOAT_EQ(EscalaTiempo(), 0.0f);
}

TEST_F(AvisosCentralesTest, NoCentralWarningAfterTheFinish) {
  Cargar();
  logica().final_carrera = true;
  neumaticos().estado_neumaticos = 10.0f;
  player().estado_motor = 3.0f;
  h.Step(3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Panel(i));
  EXPECT_FLOAT_EQ(EscalaTiempo(), 1.0f);
  EXPECT_TRUE(Mano());  // the hint still points at the pit button
}

TEST_F(AvisosCentralesTest, AStressedEngineWarnsOnlyWhenPushedAFailingOneWithAnyStyle) {
  Cargar();
  player().estado_motor = 7.0f;
  h.Step(3);
  EXPECT_FALSE(Panel(MensajeCentralInformacion::panel_fallo_motor));

  DatosGenerales::conduccion_seleccionada = static_cast<int>(TipoConduccion::apretar);
  h.Step();
  ASSERT_TRUE(Panel(MensajeCentralInformacion::panel_fallo_motor));
  EXPECT_FALSE(avisos().script_parpadeo_icono_fallo_motor->enabled());
  ASSERT_TRUE(Cerrar(MensajeCentralInformacion::panel_fallo_motor));
  EXPECT_FALSE(Mano());  // a stressed engine alone gives no hint

  // Below 5 the style does not matter; the warning still waits for its 40 s.
  DatosGenerales::conduccion_seleccionada = static_cast<int>(TipoConduccion::conservador);
  player().estado_motor = 4.0f;
  h.Step();
  EXPECT_TRUE(avisos().script_parpadeo_icono_fallo_motor->enabled());
  EXPECT_TRUE(Mano());
  EXPECT_FALSE(Panel(MensajeCentralInformacion::panel_fallo_motor));
  h.RunSeconds(GestionadorHUDPlayer::tiempo_aparicion_mensajes_defecto + 0.1f);
  EXPECT_TRUE(Panel(MensajeCentralInformacion::panel_fallo_motor));
}

TEST_F(AvisosCentralesTest, AnEngineAtExactlyFiveNeitherPulsesNorClearsTheHint) {
  Cargar();
  player().estado_motor = 4.0f;
  h.Step();
  ASSERT_TRUE(Mano());
  ASSERT_TRUE(Cerrar(MensajeCentralInformacion::panel_fallo_motor));
  player().estado_motor = 5.0f;
  h.Step();
  EXPECT_FALSE(avisos().script_parpadeo_icono_fallo_motor->enabled());
  EXPECT_TRUE(Mano());
  player().estado_motor = 5.5f;
  h.Step();
  EXPECT_FALSE(Mano());
}

TEST_F(AvisosCentralesTest, LowFuelPulsesItsIconAndPointsAtThePitButton) {
  Cargar();
  ASSERT_FALSE(Mano());
  deposito().estado_deposito_gasolina = 12.0f;
  h.Step();
  EXPECT_TRUE(avisos().script_parpadeo_icono_falta_gasolina->enabled());
  EXPECT_TRUE(Mano());
  deposito().estado_deposito_gasolina = 100.0f;
  h.Step();
  EXPECT_FALSE(avisos().script_parpadeo_icono_falta_gasolina->enabled());
  EXPECT_FALSE(Mano());
}

TEST_F(AvisosCentralesTest, TheHintWaitsWhileAStopIsRequestedOrTheCarIsOnTheApronOrInThePitLane) {
  Cargar();
  deposito().estado_deposito_gasolina = 12.0f;
  ASSERT_TRUE(Pulsar("BotonPararEnBoxes"));
  h.Step();
  EXPECT_FALSE(Mano());

  ASSERT_TRUE(Pulsar("BotonPararEnBoxes"));
  player().carril_actual = ControlCocheUsuario::carril_pitlane;
  h.Step();
  EXPECT_FALSE(Mano());

  player().carril_actual = ControlCocheUsuario::carril_central;
  h.Step();
  ASSERT_TRUE(Mano());
  // In the pit lane the car's contact volume is off.
  ASSERT_NE(player().colider, nullptr);
  player().colider->SetEnabled(false);
  h.Step();
  EXPECT_FALSE(Mano());
}

}  // namespace
}  // namespace hud_test
