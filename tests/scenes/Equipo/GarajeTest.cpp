// The garage as a player uses it: the upgrades sold step by step with their price on the button,
// repairs one step at a time for a price that follows the upgrades, the setup table, the panel
// the garage opens on, and the show car on its turntable.

#include <array>
#include <vector>
#include <string>

#include "engine/core/Scene.hpp"
#include "engine/resources/Material.hpp"
#include "engine/ui/Image.hpp"
#include "game/Genericos/GiroExpositor.hpp"
#include "game/LogicaEscenas/LogicaEscenaDesarrolloCoche.hpp"
#include "game/Principales/DatosPersistentes/Coche.hpp"
#include "scenes/Kit/Tema.hpp"
#include "tests/scenes/Equipo/FixtureEquipo.hpp"

namespace equipo_test {
namespace {

constexpr const char* kGaraje = "EscenaDesarrolloCoche";

// Adds the garage's own steps and readings to the fixture. Areas, components and cells are
// numbered from 0, and the number is part of the object's name.
class GarajeTest : public FixtureEquipo {
 protected:
  // Loads the garage afresh, so whatever career data a test needs is set before the call. An
  // ASSERT that fails in here leaves this helper only, not the test that called it.
  void AbrirMejoras(int area) {
    Abrir(kGaraje);
    ASSERT_TRUE(Pulsar("BotonUpgrade"));
    ASSERT_TRUE(Pulsar("BotonActivarPanelCentral_" + std::to_string(area)));
  }
  // Sets the fitted level and the unlocked steps together, because a purchase raises both and the
  // tests compare both with the same number.
  static void FijarMejoras(int clase, int area, int pasos) {
    DatosCoches::SetNivelMejoraCoche(clase, area, pasos);
    DatosCoches::SetMejorasDesbloqueadas(clase, area, pasos);
  }
  std::string Precio(int area) { return Texto("BotonComprarMejora_" + std::to_string(area)); }
  std::string Nivel(int area) { return Texto("NivelMejora_" + std::to_string(area)); }
  // The colour of cell `n` of component `i`'s row.
  engine::Color Celda(int i, int n) {
    // Cells count from 0, so a part at 5 lights Celda_0 to Celda_4 and leaves Celda_5 in the unlit
    // colour.
    engine::Object* celda = Objeto("CeldasComponente_" + std::to_string(i) + "/Celda_" + std::to_string(n));
    // A cell that is not found reads as Clear, so the colour comparison fails instead of a null
    // pointer being followed.
    return celda ? celda->GetComponent<engine::ui::Image>()->color : engine::Color::Clear();
  }
};

// Walks through the areas on one loaded scene, so opening an area must also put away the buy
// button of the one before it.
TEST_F(GarajeTest, AFreshClassSellsEveryAreaFromZeroOfTwelveAtOneThousand) {
  Abrir(kGaraje);
  ASSERT_TRUE(Pulsar("BotonUpgrade"));
  for (int a = 0; a < DatosCoches::numero_areas_mejora; ++a) {
    SCOPED_TRACE(a);
    ASSERT_TRUE(Pulsar("BotonActivarPanelCentral_" + std::to_string(a)));
    EXPECT_EQ(Nivel(a), "0/12");
    EXPECT_EQ(Precio(a), "1,000");
    EXPECT_EQ(Texto("NivelAreaAbierta"), "0/12");
    // Only the open area's buy button is on screen.
    for (int b = 0; b < DatosCoches::numero_areas_mejora; ++b) {
      EXPECT_EQ(Mostrado("BotonComprarMejora_" + std::to_string(b)), a == b) << b;
    }
  }
}

TEST_F(GarajeTest, MoneyEqualToThePriceBuysTheStepAndOneLessDoesNot) {
  struct Caso {
    int pasos;  // already bought in the area
    int dinero;
    bool compra;
    const char* precio_despues;
  };
  // Three points on the price scale, each tried with exactly the price and with one less. After 5
  // steps the next costs 15,000: that sum buys it and the button moves on to 20,000, while 14,999
  // leaves the button as it was. After 11 steps the purchase is the last one, so the button reads
  // MAX.
  const std::array<Caso, 6> casos = {{
      {0, 1000, true, "3,000"},
      {0, 999, false, "1,000"},
      {5, 15000, true, "20,000"},
      {5, 14999, false, "15,000"},
      {11, 100000, true, "MAX"},
      {11, 99999, false, "100,000"},
  }};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.pasos << " steps, money " << caso.dinero);
    FijarMejoras(0, 2, caso.pasos);
    DatosGenerales::SetDinero(caso.dinero);
    // The counts add up over the whole test, so they are cleared for each case; otherwise an
    // earlier purchase would be counted in a case that buys nothing.
    sonidos.clear();
    AbrirMejoras(2);
    const int precio = DatosCoches::GetCosteMejora(0, caso.pasos);
    ASSERT_TRUE(Pulsar("BotonComprarMejora_2"));
    // With 5 steps and 15,000 the price is 15,000 and the money ends at 0; with 14,999 it stays at
    // 14,999.
    EXPECT_EQ(Dinero(), caso.compra ? caso.dinero - precio : caso.dinero);
    EXPECT_EQ(DatosCoches::GetNivelMejoraCoche(0, 2), caso.pasos + (caso.compra ? 1 : 0));
    // Area 2 also has an unlocked-steps getter of its own, which must move with the fitted level.
    EXPECT_EQ(DatosCoches::GetMejorasNeumaticosDesbloqueadas(0), caso.pasos + (caso.compra ? 1 : 0));
    EXPECT_EQ(Nivel(2), std::to_string(caso.pasos + (caso.compra ? 1 : 0)) + "/12");
    EXPECT_EQ(Precio(2), caso.precio_despues);
    EXPECT_EQ(Sonidos(assets::kRepairSound), caso.compra ? 1 : 0) << "the workshop sound, only for a purchase";
  }
}

TEST_F(GarajeTest, TheTwelfthStepShowsMaxAndFurtherPressesDoNothing) {
  FijarMejoras(1, 7, 11);
  // The purchase goes to the selected class, so class 1 is chosen to match the steps fixed just
  // above.
  DatosCoches::SetCocheSeleccionado(1);
  DatosGenerales::SetDinero(250000);
  AbrirMejoras(7);
  EXPECT_EQ(Texto("BarrasEstadoCoche/TextoBarra_1"), "2.6 seg") << "the exhaust feeds no bar";
  ASSERT_TRUE(Pulsar("BotonComprarMejora_7"));
  EXPECT_EQ(Precio(7), "MAX");
  EXPECT_EQ(Nivel(7), "12/12");
  EXPECT_EQ(Texto("NivelAreaAbierta"), "12/12");
  // The twelfth step costs 100,000, so 250,000 falls to 150,000.
  EXPECT_EQ(Dinero(), 150000);
  EXPECT_EQ(Texto("MenuMejoras/Tarjeta/HUDDinero"), "150,000") << "the panel's own money display";
  // The 150,000 left would pay the last price again, so it is the full area, not lack of money,
  // that stops this press.
  ASSERT_TRUE(Pulsar("BotonComprarMejora_7"));
  EXPECT_EQ(Dinero(), 150000);
  EXPECT_EQ(DatosCoches::GetNivelMejoraCoche(1, 7), 12);
  // The other areas of the class are still at 0, so the class total equals this one area's twelve
  // steps.
  EXPECT_EQ(DatosCoches::CalcularMejorasTotalesDesbloqueadas(1), 12);
}

TEST_F(GarajeTest, APurchaseMovesThePerformanceBarsAtOnce) {
  // Exactly the price of the first step, which takes 0.05 seconds off the acceleration figure.
  DatosGenerales::SetDinero(1000);
  AbrirMejoras(1);  // engine: acceleration
  EXPECT_EQ(Texto("BarrasEstadoCoche/TextoBarra_1"), "2.5 seg");
  ASSERT_TRUE(Pulsar("BotonComprarMejora_1"));
  EXPECT_EQ(Texto("BarrasEstadoCoche/TextoBarra_1"), "2.45 seg");
}

TEST_F(GarajeTest, TheRepairPriceFollowsTheUpgradesBought) {
  struct Caso {
    int pasos;
    const char* precio;
  };
  // 2500 up to 50 steps bought in the class, then 50 a step.
  const std::array<Caso, 4> casos = {{{49, "2,500"}, {50, "2,500"}, {51, "2,550"}, {96, "4,800"}}};
  // Fifty is the last count at the flat price: 51 steps give 51 x 50 = 2,550 and 96 give 96 x 50 =
  // 4,800.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.pasos);
    for (int a = 0; a < DatosCoches::numero_areas_mejora; ++a) {
      // Fills the areas in order, twelve steps at most in each. For 51 steps areas 0 to 3 get 12,
      // area 4 gets 51 - 48 = 3 and the later ones are held at 0 by the max; 96 steps fill areas 0
      // to 7.
      FijarMejoras(0, a, std::min(12, std::max(0, caso.pasos - 12 * a)));
    }
    Abrir(kGaraje);
    ASSERT_TRUE(Pulsar("BotonMantenimiento"));
    for (int i = 0; i < DatosCoches::numero_componentes_mantenimiento; ++i) {
      EXPECT_EQ(Texto("BotonRealizarReparacion_" + std::to_string(i)), caso.precio) << i;
    }
  }
}

TEST_F(GarajeTest, TheFiftyFirstStepBoughtInTheGarageRaisesTheRepairPrice) {
  for (int a = 0; a < 4; ++a) FijarMejoras(0, a, 12);
  FijarMejoras(0, 4, 2);  // 50 steps
  DatosGenerales::SetDinero(100000);
  Abrir(kGaraje);
  ASSERT_TRUE(Pulsar("BotonMantenimiento"));
  EXPECT_EQ(Texto("BotonRealizarReparacion_0"), "2,500");
  ASSERT_TRUE(Pulsar("BotonCerrarPaneles"));
  ASSERT_TRUE(Pulsar("BotonUpgrade"));
  ASSERT_TRUE(Pulsar("BotonActivarPanelCentral_4"));
  // The third step of area 4 makes 4 x 12 + 3 = 51 in the class, one past the flat price.
  ASSERT_TRUE(Pulsar("BotonComprarMejora_4"));
  ASSERT_TRUE(Pulsar("BotonCerrarPaneles"));
  // The scene has not been loaded again, so the panel has to work out its price when it opens and
  // not just once at the start.
  ASSERT_TRUE(Pulsar("BotonMantenimiento"));
  EXPECT_EQ(Texto("BotonRealizarReparacion_0"), "2,550");
}

TEST_F(GarajeTest, RepairsGoOneStepAtATimeAndIntoDebtButAPerfectPartCostsNothing) {
  DatosGenerales::SetDinero(1000);
  // The arguments are component, state and class: part 3 of class 0 stands at 5 of 10.
  DatosCoches::SetEstadoMantenimiento(3, 5, 0);
  Abrir(kGaraje);
  ASSERT_TRUE(Mostrado("MenuMantenimiento")) << "a part below 8 opens the garage on maintenance";
  EXPECT_EQ(Celda(3, 4), scenes::tema::exito);
  EXPECT_EQ(Celda(3, 5), scenes::tema::superficie_elevada);

  // The repair costs 2,500 and only 1,000 is there. Unlike an upgrade it is not refused, and the
  // money goes to 1,000 - 2,500 = -1,500.
  ASSERT_TRUE(Pulsar("BotonRealizarReparacion_3"));
  EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(3, 0), 6);
  EXPECT_EQ(Dinero(), -1500);
  EXPECT_EQ(Texto("MenuMantenimiento/Tarjeta/HUDDinero"), "-1,500");
  EXPECT_EQ(Celda(3, 5), scenes::tema::exito);
  EXPECT_EQ(Sonidos(assets::kRepairSound), 1);

  // Four more steps take the part from 6 to 10 and the money from -1,500 to -1,500 - 4 x 2,500 =
  // -11,500.
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(Pulsar("BotonRealizarReparacion_3"));
  EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(3, 0), 10);
  EXPECT_EQ(Dinero(), -11500);
  // Part 3 has just reached 10 and part 0 was never worn, so both presses must leave money, states
  // and sounds alone.
  ASSERT_TRUE(Pulsar("BotonRealizarReparacion_3"));
  ASSERT_TRUE(Pulsar("BotonRealizarReparacion_0"));
  EXPECT_EQ(Dinero(), -11500) << "a part at 10 is not repaired";
  EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(0, 0), 10);
  // One sound for each of the five paid steps, and none for the two presses on perfect parts.
  EXPECT_EQ(Sonidos(assets::kRepairSound), 5);
}

TEST_F(GarajeTest, TheLossLabelReadsTwiceThePenaltyAsAPercentage) {
  struct Caso {
    std::array<int, 6> estados;
    const char* texto;
  };
  // Each point missing from 10, summed over the six parts, costs a sixth of a percent. One part at
  // 4 is 6 points short and reads -1.00 %; six parts at 0 are 60 short and read -10.00 %.
  const std::array<Caso, 3> casos = {{
      {{10, 10, 10, 10, 10, 10}, "OK"},
      {{10, 10, 10, 10, 10, 4}, "-1.00 %"},
      {{0, 0, 0, 0, 0, 0}, "-10.00 %"},
  }};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    for (int i = 0; i < 6; ++i) DatosCoches::SetEstadoMantenimiento(i, caso.estados[static_cast<std::size_t>(i)], 0);
    Abrir(kGaraje);
    // The worn cases open straight on maintenance, whose panel hides the main one; only the
    // perfect car needs the button.
    if (!Mostrado("MenuMantenimiento")) {
      ASSERT_TRUE(Pulsar("BotonMantenimiento"));
    }
    EXPECT_EQ(Texto("ValorRendimientoMantenimiento"), caso.texto);
  }
}

TEST_F(GarajeTest, TheGarageOpensOnMaintenanceOnlyWhenAPartIsBelowEight) {
  // The two states on either side of the limit: 8 still opens on the main panel, 7 on maintenance.
  for (int estado : {8, 7}) {
    SCOPED_TRACE(estado);
    DatosCoches::SetEstadoMantenimiento(4, estado, 0);
    Abrir(kGaraje);
    EXPECT_EQ(Mostrado("MenuMantenimiento"), estado < 8);
    EXPECT_EQ(Mostrado("MenuPrincipal"), estado >= 8);
    EXPECT_EQ(Mostrado("BarraSuperior"), estado >= 8) << "the top bar goes with the main panel";
    EXPECT_EQ(Mostrado("Expositor"), estado >= 8) << "and so does the show car";
  }
}

TEST_F(GarajeTest, SetupMarksSet2EverywhereOnAFreshClassAndSavesAChoiceForTheNextRace) {
  Abrir(kGaraje);
  ASSERT_TRUE(Pulsar("BotonConfiguracionCoche"));
  // Getters in the order of the setup panels, so index `a` reads the saved choice of
  // PanelAjustes_a. Each takes the class.
  const std::array<int (*)(int), 4> guardados = {&DatosCoches::GetAjustesMotorGuardado,
                                                 &DatosCoches::GetAjustesTransmisionGuardado,
                                                 &DatosCoches::GetAjustesSuspensionGuardado,
                                                 &DatosCoches::GetAjustesAerodinamicaGuardado};
  for (int a = 0; a < 4; ++a) {
    SCOPED_TRACE(a);
    ASSERT_TRUE(Pulsar("BotonAbrirPanel_" + std::to_string(a)));
    const std::string fila = "PanelAjustes_" + std::to_string(a) + "/Fila_";
    for (int s = 0; s < 3; ++s) {
      // The four panels use the same names for their rows and buttons, so the path starts at the
      // panel to reach the right one.
      engine::Object* boton = Objeto(fila + std::to_string(s) + "/BotonSeleccionAjuste_" + std::to_string(s));
      ASSERT_NE(boton, nullptr);
      // Rows count from 0, so row 1 is the set 2 that a fresh class has selected.
      EXPECT_EQ(boton->GetComponent<engine::ui::Image>()->color,
                s == 1 ? scenes::tema::seleccion : scenes::tema::boton_normal.cara);
    }
  }
  // The aerodynamics grip column: the third setting gives top speed at the cost of grip.
  EXPECT_EQ(Texto("PanelAjustes_3/Fila_0/Valor_1"), "+0.2%");
  EXPECT_EQ(Texto("PanelAjustes_3/Fila_1/Valor_1"), "+0.5%");
  EXPECT_EQ(Texto("PanelAjustes_3/Fila_2/Valor_1"), "-0.5%");

  // The bare name is enough here because the loop left panel 3 open, so the press lands on the
  // aerodynamics row.
  ASSERT_TRUE(Pulsar("BotonSeleccionAjuste_2"));
  EXPECT_EQ(guardados[3](0), 2);
  // The other three keep their default of 1: a choice in one panel must not spill into the rest.
  for (int a = 0; a < 3; ++a) EXPECT_EQ(guardados[static_cast<std::size_t>(a)](0), 1) << a;
  EXPECT_EQ(DatosCoches::velocidad_base_coches, 0.0f) << "no car is changed in the garage";
  ASSERT_TRUE(Pulsar("BotonCerrarPaneles"));
  EXPECT_TRUE(Mostrado("MenuPrincipal"));
}

TEST_F(GarajeTest, TheShowCarWearsTheShownTeamsLiveryAndTurnsUnderADrag) {
  Abrir(kGaraje);
  auto* logica = h.scene().FindComponent<LogicaEscenaDesarrolloCoche>();
  ASSERT_NE(logica, nullptr);
  // Held by reference, since the scene repaints this same material and the later checks read the
  // new colour through it.
  engine::Material& carroceria = *logica->array_materiales_modelo_coche[0];
  const Coche& equipo_13 = DatosCoches::ObtenerArrayModeloCoches(0)[13];
  logica->EstablecerMateriales(13);
  EXPECT_EQ(carroceria.color(), DatosCoches::array_colores_carrocerias[3]) << "team 13's default colour";
  EXPECT_EQ(carroceria.GetTexture(Coche::propiedad_textura_librea), equipo_13.GetTexturaPintada());
  ASSERT_TRUE(Pulsar("BotonPanelEdicionCoches"));
  EXPECT_TRUE(Mostrado("Expositor")) << "the livery editor paints the show car";
  ASSERT_TRUE(Pulsar("BotonCerrarPaneles"));
  EXPECT_EQ(carroceria.color(), DatosCoches::array_colores_carrocerias[0]) << "back to the user's team";

  auto* giro = h.scene().FindComponent<GiroExpositor>();
  ASSERT_NE(giro, nullptr);
  const float antes = giro->GetAngulo();
  h.Step();
  EXPECT_NE(giro->GetAngulo(), antes) << "the turntable turns by itself";
  // A press on the car and a drag to the right turn it by hand; a drag without a press on the car
  // does not.
  engine::Input& entrada = h.engine().input();
  // The pointer stays held from the press to the end of the drag; letting it go is what ends the
  // grab, checked last.
  entrada.SetPointerHeld(true);
  entrada.PushTap({300.0f, 400.0f});
  h.Step();
  // Read after the frame of the press, so the drag is measured from the angle at which the car was
  // taken hold of. The small tolerance below also shows that the turntable's own turning does not
  // add to the drag.
  const float agarrado = giro->GetAngulo();
  entrada.PushDrag({100.0f, 0.0f});
  h.Step();
  // A drag to the right lowers the angle by its length times the degrees per unit. An angle that
  // would fall below 0 wraps round, so a start under 45 degrees is expected 360 higher.
  EXPECT_NEAR(giro->GetAngulo(), agarrado - 100.0f * giro->grados_por_unidad_arrastre + (agarrado < 45.0f ? 360.0f : 0.0f),
              0.01f);
  entrada.SetPointerHeld(false);
  h.Step();
  EXPECT_FALSE(giro->arrastrando);
}

TEST_F(GarajeTest, LeavingTheLiveryEditorPutsItAndTheShowCarBackOnTheUsersTeam) {
  Abrir(kGaraje);
  auto* logica = h.scene().FindComponent<LogicaEscenaDesarrolloCoche>();
  ASSERT_NE(logica, nullptr);
  ASSERT_TRUE(Pulsar("BotonPanelEdicionCoches"));
  ASSERT_TRUE(Pulsar("BotonFlechaDerechaPiloto"));
  ASSERT_TRUE(Pulsar("BotonFlechaDerechaPiloto"));
  // The label counts teams from 1 and the colours from 0: two presses from the user's team show 3
  // and colour 2.
  EXPECT_EQ(Texto("NumeroEquipo"), "3");
  EXPECT_EQ(logica->array_materiales_modelo_coche[0]->color(), DatosCoches::array_colores_carrocerias[2]);
  ASSERT_TRUE(Pulsar("BotonCerrarPaneles"));
  // Reopened in the same scene, so it is the closing or the opening of the panel that goes back to
  // the user's team, not a fresh load.
  ASSERT_TRUE(Pulsar("BotonPanelEdicionCoches"));
  EXPECT_EQ(Texto("NumeroEquipo"), "1");
  EXPECT_EQ(logica->array_materiales_modelo_coche[0]->color(), DatosCoches::array_colores_carrocerias[0]);
  // One press must give 2; an editor that had reset only what it shows would go on from team 3.
  ASSERT_TRUE(Pulsar("BotonFlechaDerechaPiloto"));
  EXPECT_EQ(Texto("NumeroEquipo"), "2") << "the arrows go on from the user's team";
}

TEST_F(GarajeTest, TheMaintenanceAlertShowsAMomentAfterTheMainPanelOpensWhileAPartIsDue) {
  for (bool reparar : {false, true}) {
    SCOPED_TRACE(reparar);
    // A part at 7 makes the garage open on maintenance, so closing the panels is what brings up
    // the main panel and starts the wait for the alert.
    DatosCoches::SetEstadoMantenimiento(2, 7, 0);
    Abrir(kGaraje);
    ASSERT_TRUE(Mostrado("MenuMantenimiento"));
    if (reparar) {
      // One step takes the part from 7 to 8, just out of the range that is due.
      ASSERT_TRUE(Pulsar("BotonRealizarReparacion_2"));
    }
    ASSERT_TRUE(Pulsar("BotonCerrarPaneles"));
    EXPECT_FALSE(Mostrado("IconoAlertaMantenimiento"));
    // Long enough for the alert's delay to pass, so in the repaired case a hidden icon means it
    // was not needed, not that it was still to come.
    h.RunSeconds(1.6f);
    EXPECT_EQ(Mostrado("IconoAlertaMantenimiento"), !reparar) << "a part at 7 is due, at 8 it is not";
  }
}

TEST_F(GarajeTest, AWatchedVideoRepairsTheMostWornPartOneStepForFreeAndThePanelShowsIt) {
  // Part 1 is the lowest and the only one below 8. The points missing are 3 + 1 + 2 = 6, hence the
  // -1.00 % below.
  const std::array<int, 6> estados = {10, 7, 9, 8, 10, 10};
  for (int i = 0; i < 6; ++i) DatosCoches::SetEstadoMantenimiento(i, estados[static_cast<std::size_t>(i)], 0);
  Abrir(kGaraje);
  ASSERT_TRUE(Mostrado("MenuMantenimiento"));
  EXPECT_EQ(Texto("InformacionRecompensa"), TextoJuego::info_ver_video_mantenimiento);
  EXPECT_EQ(Texto("ValorRendimientoMantenimiento"), "-1.00 %");
  h.RunSeconds(1.6f);  // the alert has looked at the car: a part is due

  ASSERT_TRUE(Pulsar("BotonVerVideo"));  // headless, the video is watched at once
  EXPECT_FALSE(Pulsar("BotonVerVideo")) << "one video a visit";
  EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(1, 0), 8);
  EXPECT_EQ(Sonidos(assets::kRepairSound), 0) << "told half a second later";
  // Together with the frames already run this passes the half second after which the reward is
  // announced.
  h.RunSeconds(0.55f);
  EXPECT_EQ(Sonidos(assets::kRepairSound), 1);
  // Cell 7 is the eighth, the one that lights when the part goes from 7 to 8.
  EXPECT_EQ(Celda(1, 7), scenes::tema::exito);
  EXPECT_EQ(Texto("ValorRendimientoMantenimiento"), "-0.83 %") << "five points short of perfect, no more six";
  EXPECT_EQ(Dinero(), 50000) << "free";
  // Nothing is due any more, and the alert knows it at once.
  ASSERT_TRUE(Pulsar("BotonCerrarPaneles"));
  // The long wait before the video matters here: without it the icon would be hidden anyway in the
  // first frames after the main panel opens.
  EXPECT_FALSE(Mostrado("IconoAlertaMantenimiento"));
}

TEST_F(GarajeTest, APerfectCarHasNoFreeRepairToWinSoTheVideoIsNotOffered) {
  Abrir(kGaraje);
  ASSERT_TRUE(Pulsar("BotonMantenimiento"));
  EXPECT_TRUE(Mostrado("BotonVerVideo"));
  // The button stays on screen but does not take the press, which is why being shown and being
  // pressed are checked apart.
  EXPECT_FALSE(Pulsar("BotonVerVideo"));
  // Outlasts the half-second delay of the reward, so a repair made by mistake would have been
  // heard by now.
  h.RunSeconds(0.6f);
  EXPECT_EQ(Sonidos(assets::kRepairSound), 0);
}

TEST_F(GarajeTest, EachPanelShowsTheMoneyAsItStandsWhenItOpens) {
  Abrir(kGaraje);
  ASSERT_TRUE(Pulsar("BotonMantenimiento"));
  EXPECT_EQ(Texto("MenuMantenimiento/Tarjeta/HUDDinero"), "50,000");
  ASSERT_TRUE(Pulsar("BotonCerrarPaneles"));
  ASSERT_TRUE(Pulsar("BotonUpgrade"));
  // No area has been chosen, so this also relies on area 0 being the one open when the panel
  // appears. Its first step costs 1,000.
  ASSERT_TRUE(Pulsar("BotonComprarMejora_0"));
  ASSERT_TRUE(Pulsar("BotonCerrarPaneles"));
  EXPECT_EQ(Texto("BarraSuperior/HUDDinero"), "49,000");
  ASSERT_TRUE(Pulsar("BotonMantenimiento"));
  EXPECT_EQ(Texto("MenuMantenimiento/Tarjeta/HUDDinero"), "49,000");
}

TEST_F(GarajeTest, TheBackButtonGoesThroughTheAdvertisementSceneToTheMainMenu) {
  std::vector<std::string> cargadas;
  // Registered before the garage is loaded, so the garage is the first name in the list.
  h.engine().scenes().OnSceneLoaded([&cargadas](engine::Scene& escena) { cargadas.push_back(escena.name()); });
  Abrir(kGaraje);
  ASSERT_TRUE(Pulsar("CodigoBotonAtras"));
  // The scenes in between change by themselves; the limit of 600 keeps the test from waiting
  // forever if the menu does not come.
  ASSERT_TRUE(h.RunUntil([this] { return h.scene().name() == "EscenaMenuPrincipal"; }, 600));
  // The garage, the scene in between and the menu make at least three, which also keeps the index
  // below in range.
  ASSERT_GE(cargadas.size(), 3u);
  // The menu is the last one loaded, so the entry before it is the scene that led there.
  EXPECT_EQ(cargadas[cargadas.size() - 2], "EscenaIntermediaIntersticial");
}

}  // namespace
}  // namespace equipo_test
