// The car-setup menu: its table of trades, the marking of the saved settings, and what a choice
// does outside the race (saved only) and in it (the user's car and, once under way, the field).

#include "tests/unit/game/Menus/Estrategia/FixtureMenusCarrera.hpp"

namespace menus_test {
namespace {

// Drives the setup menu and reads the outcome from its labels and button colours, from the setups
// saved per class, from the modifiers on the user's car and from the computer cars' next speed
// calculation. The race tests load the oval and take a frame; where they need the panel they open
// it through the HUD, which holds the time scale at 0 until the panel is closed. The last test has
// no race: it wires a bare menu by hand and calls its methods directly. Settings count from 0 in
// code and from 1 on screen, so index 1 is SET 2.
const engine::Color kVerde = scenes::tema::exito;
const engine::Color kGris = scenes::tema::texto;
const engine::Color kRojo = scenes::tema::peligro;

class MenuAjustesCarrera : public FixtureMenusCarrera {
 protected:
  // Valid only after CargarCarreraMenus, which fills `menus` from the loaded scene.
  MenuAjustesCoche& menu() { return *menus.menu_ajustes_coche; }
  // Setting `s` of area `a` is the one marked.
  void EsperarMarcado(int a, int s) {
    // The button is looked up by its full path because the four areas use the same button names;
    // the name alone would not say which area is meant. The lookup also has to work for areas
    // whose tab is closed. A failed ASSERT here ends this helper, not the test that called it.
    for (int k = 0; k < MenuAjustesCoche::numero_ajustes; ++k) {
      const std::string boton = "BotonSeleccionAjuste_" + std::to_string(k);
      engine::Object* objeto = menus.panel_ajustes_coche->FindChild(
          "Tarjeta/Contenido/PanelAjustes_" + std::to_string(a) + "/Fila_" + std::to_string(k) + "/" + boton);
      ASSERT_NE(objeto, nullptr) << boton;
      EXPECT_EQ(objeto->GetComponent<engine::ui::Image>()->color, k == s ? kColorSeleccion : kColorCara) << boton;
    }
  }
};

// Green marks a gain, red a loss and grey a zero. In the wear column the colours swap, since more
// wear is the loss: "+0.5%" is green under top speed but red under wear. The labels are read after
// one frame without opening the panel, so the table must be filled by then.
TEST_F(MenuAjustesCarrera, TheTableShowsEveryTradeSignedAndColouredWithWearReadTheOtherWay) {
  CargarCarreraMenus(carrera_test::kModoCarrera);
  h.Step();
  struct Celda {
    const char* texto;
    engine::Color color;
  };
  // [area][setting][column]: engine and transmission show top speed, acceleration, wear;
  // suspension grip, braking, wear; aerodynamics top speed, grip, wear.
  const std::array<std::array<std::array<Celda, 3>, 3>, 4> esperado = {{
      {{{{{"-0.5%", kRojo}, {"-0.9%", kRojo}, {"-0.3%", kVerde}}},
        {{{"+0.3%", kVerde}, {"-0.5%", kRojo}, {"+0.0%", kGris}}},
        {{{"+0.5%", kVerde}, {"+0.5%", kVerde}, {"+0.5%", kRojo}}}}},
      {{{{{"-0.2%", kRojo}, {"-0.5%", kRojo}, {"-0.3%", kVerde}}},
        {{{"+0.0%", kGris}, {"-0.3%", kRojo}, {"+0.0%", kGris}}},
        {{{"+0.2%", kVerde}, {"+0.5%", kVerde}, {"+0.5%", kRojo}}}}},
      {{{{{"-0.5%", kRojo}, {"+0.6%", kVerde}, {"-0.3%", kVerde}}},
        {{{"-0.2%", kRojo}, {"+0.9%", kVerde}, {"+0.0%", kGris}}},
        {{{"+0.5%", kVerde}, {"+1.1%", kVerde}, {"+0.5%", kRojo}}}}},
      {{{{{"-0.5%", kRojo}, {"+0.2%", kVerde}, {"+0.0%", kGris}}},
        {{{"+0.0%", kGris}, {"+0.5%", kVerde}, {"+0.5%", kRojo}}},
        {{{"+0.5%", kVerde}, {"-0.5%", kRojo}, {"+0.3%", kRojo}}}}},
  }};
  // Pointers to the menu's twelve label rows, laid out like `esperado` so that the same area,
  // setting and column indices reach both the label and its expected text.
  const std::array<std::array<MenuAjustesCoche::Etiquetas*, 3>, 4> tabla = {{
      {&menu().array_guitext_modificador_motor_set_1, &menu().array_guitext_modificador_motor_set_2,
       &menu().array_guitext_modificador_motor_set_3},
      {&menu().array_guitext_modificador_transmision_set_1, &menu().array_guitext_modificador_transmision_set_2,
       &menu().array_guitext_modificador_transmision_set_3},
      {&menu().array_guitext_modificador_suspension_set_1, &menu().array_guitext_modificador_suspension_set_2,
       &menu().array_guitext_modificador_suspension_set_3},
      {&menu().array_guitext_modificador_aerodinamica_set_1, &menu().array_guitext_modificador_aerodinamica_set_2,
       &menu().array_guitext_modificador_aerodinamica_set_3},
  }};
  for (std::size_t a = 0; a < 4; ++a) {
    for (std::size_t s = 0; s < 3; ++s) {
      for (std::size_t c = 0; c < 3; ++c) {
        // Names the failing cell; the set is printed from 1, as the player sees it, while the area
        // and column stay counted from 0.
        SCOPED_TRACE(testing::Message() << "area " << a << " set " << s + 1 << " column " << c);
        const engine::ui::Label* celda = (*tabla[a][s])[c];
        // Stops before the label is dereferenced if the scene builder left a cell unwired.
        ASSERT_NE(celda, nullptr);
        EXPECT_EQ(celda->text(), esperado[a][s][c].texto);
        EXPECT_EQ(celda->color(), esperado[a][s][c].color);
      }
    }
  }
}

TEST_F(MenuAjustesCarrera, TabsShowOneAreaAtATimeAndAFreshClassHasSet2MarkedEverywhere) {
  CargarCarreraMenus(carrera_test::kModoCarrera);
  h.Step();
  gui().BotonAbrirMenuAjustesCoche();
  EXPECT_EQ(escala(), 0.0f);
  ASSERT_TRUE(Mostrado("PanelAjustesCoche"));
  // Checks all four areas although only the first tab is open: the marking must not wait for an
  // area to be shown.
  for (int a = 0; a < 4; ++a) EsperarMarcado(a, 1);
  EXPECT_TRUE(Mostrado("PanelAjustes_0"));
  EXPECT_EQ(menu().array_botones_abrir_paneles[0]->color, kColorSeleccion);

  ASSERT_TRUE(Pulsar("BotonAbrirPanel_2"));
  EXPECT_EQ(menu().indice_panel_actual, 2);
  for (int a = 0; a < 4; ++a) {
    // Exactly one area may be visible, and its tab is the one highlighted; the first area, open
    // until now, must have been hidden and its tab put back to the resting colour.
    EXPECT_EQ(Mostrado("PanelAjustes_" + std::to_string(a)), a == 2) << a;
    EXPECT_EQ(menu().array_botones_abrir_paneles[static_cast<std::size_t>(a)]->color,
              a == 2 ? kColorSeleccion : kColorCara);
  }
  ASSERT_TRUE(Pulsar("BotonCerrarMenuAjustesCoche"));
  EXPECT_EQ(escala(), 1.0f);
  EXPECT_FALSE(Mostrado("PanelAjustesCoche"));
}

TEST_F(MenuAjustesCarrera, EachAreaTakesItsSettingOnTheCarAndItsSavedSetup) {
  CargarCarreraMenus(carrera_test::kModoEntrenamiento, 1);
  h.Step();
  ControlCoche& player = coche(0);
  gui().BotonAbrirMenuAjustesCoche();
  struct Caso {
    // One choice and the two places it must reach: `guardado` reads the saved setting for a class,
    // `actual` the setting in force in the race.
    int area;
    int ajuste;
    int (*guardado)(int);
    int (AjustesCoche::*actual)() const;
  };
  // Each chosen setting differs from the initial index 1, so a press that did nothing would fail
  // the case.
  const std::array<Caso, 4> casos = {{
      {0, 2, &DatosCoches::GetAjustesMotorGuardado, &AjustesCoche::GetAjustesMotor},
      {1, 0, &DatosCoches::GetAjustesTransmisionGuardado, &AjustesCoche::GetAjustesTransmision},
      {2, 2, &DatosCoches::GetAjustesSuspensionGuardado, &AjustesCoche::GetAjustesSuspension},
      {3, 2, &DatosCoches::GetAjustesAerodinamicaGuardado, &AjustesCoche::GetAjustesAerodinamica},
  }};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << "area " << caso.area);
    // The tab has to be opened first: the setting buttons are named alike in every area, and a
    // choice applies to the area that is open.
    ASSERT_TRUE(Pulsar("BotonAbrirPanel_" + std::to_string(caso.area)));
    ASSERT_TRUE(Pulsar("BotonSeleccionAjuste_" + std::to_string(caso.ajuste))) << "the open area's";
    EXPECT_EQ((ajustes().*caso.actual)(), caso.ajuste);
    EXPECT_EQ(caso.guardado(1), caso.ajuste) << "saved for the class being played";
    // The race is loaded for class 1, so class 0 must still hold the initial SET 2.
    EXPECT_EQ(caso.guardado(0), 1) << "other classes keep theirs";
    EsperarMarcado(caso.area, caso.ajuste);
  }
  // Engine SET 3, transmission SET 1, suspension SET 3, aerodynamics SET 3.
  const ModificadoresAjustes m = AjustesCoche::CalcularModificadoresAjustes(2, 0, 2, 2);
  // The terms run engine, transmission, suspension, aerodynamics: 0.5 - 0.2 + 0.0 + 0.5 = 0.8.
  // Suspension has no top speed column in the table, hence its 0.0.
  EXPECT_FLOAT_EQ(m.velocidad_maxima, 0.5f - 0.2f + 0.0f + 0.5f);
  EXPECT_FLOAT_EQ(player.GetModificadorVelocidadMaxima(), m.velocidad_maxima);
  // Engine SET 3 gives 0.5 and transmission SET 1 takes it back, so the sum is 0. Grip cancels in
  // the same way between suspension SET 3 and aerodynamics SET 3.
  EXPECT_FLOAT_EQ(player.GetModificadorAceleracion(), 0.5f - 0.5f);
  EXPECT_FLOAT_EQ(player.GetModificadorAgarre(), 0.5f - 0.5f);
  EXPECT_FLOAT_EQ(player.GetModificadorFrenos(), 1.1f);
  // These wear terms are a fifth of the table's figures: 0.1 appears there as +0.5%, 0.06 as +0.3%
  // and -0.05 as -0.3% after rounding. They add up to 0.21.
  EXPECT_FLOAT_EQ(player.GetModificadorDesgasteNeumaticos(), 0.1f - 0.05f + 0.1f + 0.06f);
  // The field's base speed follows the new top speed and acceleration.
  EXPECT_FLOAT_EQ(DatosCoches::velocidad_base_coches,
                  RendimientoCoche::VelocidadBaseCoches(player.velocidad_base_inicio_coche, player.habilidades_piloto,
                                                        player.desarrollo_equipo, player.mejoras_coche,
                                                        m.velocidad_maxima, m.aceleracion));
}

TEST_F(MenuAjustesCarrera, ComputerCarsPutOffTheirNextSpeedOnlyOnceAChampionshipRaceIsUnderWay) {
  CargarCarreraMenus(carrera_test::kModoCarrera);
  h.Step();
  gui().BotonAbrirMenuAjustesCoche();
  const float antes = coche(5).tiempo_calculo_velocidad_ia;
  // No tab is pressed because the menu opens on area 0, the engine, so this picks engine SET 3.
  ASSERT_TRUE(Pulsar("BotonSeleccionAjuste_2"));
  EXPECT_EQ(coche(5).tiempo_calculo_velocidad_ia, antes) << "before the start the field is untouched";
  // Engine SET 3 brings 0.5 and the other areas, still on SET 2, add 0.0 to top speed; with engine
  // SET 2 the sum would be 0.3.
  EXPECT_FLOAT_EQ(coche(0).GetModificadorVelocidadMaxima(), 0.5f) << "but the user's car changes at once";
  ASSERT_TRUE(Pulsar("BotonCerrarMenuAjustesCoche"));

  HastaLaSalida();
  gui().BotonAbrirMenuAjustesCoche();
  ASSERT_TRUE(Pulsar("BotonSeleccionAjuste_0"));
  // The time scale is 0 while the panel is open, so the clock read after the press still gives the
  // moment of the choice. Car 1's delay serves for the whole field, which means the computer cars
  // must share one delay.
  const float esperado = static_cast<float>(ahora()) + coche(1).retardo_calculo_velocidad_ia;
  for (int k = 1; k < GameLogic::numero_coches; ++k) {
    EXPECT_FLOAT_EQ(coche(k).tiempo_calculo_velocidad_ia, esperado) << "car " << k;
  }
  // Car 0 is the user's: the choice changes its modifiers but must not postpone a computer-driven
  // speed.
  EXPECT_NE(coche(0).tiempo_calculo_velocidad_ia, esperado);
}

// ---- The car-development scene: a choice is only saved ----

class MenuAjustesDesarrollo : public carrera_test::FixtureCarrera {};

// Guards the choice against leaking: it may change one area of one class, and it must work without
// a race, a HUD or a car setup to act on.
TEST_F(MenuAjustesDesarrollo, OutsideTheRaceAChoiceIsSavedForTheClassBeingPlayed) {
  DatosCoches::SetCocheSeleccionado(2);
  // The setter takes the setting first and the class second, so this saves SET 1 for class 2; the
  // getters below take the class alone. It is stored before the scene loads so that the menu finds
  // it on opening.
  DatosCoches::SetAjustesSuspensionGuardado(0, 2);
  MenuAjustesCoche* menu = nullptr;
  Cargar([&](engine::Scene& escena) {
    engine::Object& o = escena.CreateObject("MenuAjustesCoche");
    menu = &o.AddComponent<MenuAjustesCoche>();
    menu->color_boton_set_activado = kColorSeleccion;
    menu->color_boton_set_desactivado = kColorCara;
    // Only the suspension buttons are wired, as this is the one area whose marking the test reads.
    for (int s = 0; s < 3; ++s) {
      menu->array_botones_seleccionados_suspension[static_cast<std::size_t>(s)] =
          &escena.CreateObject("Set_" + std::to_string(s), &o.transform()).AddComponent<engine::ui::Image>();
    }
    for (int a = 0; a < 4; ++a) {
      menu->array_paneles_ajustes[static_cast<std::size_t>(a)] = &escena.CreateObject("Area_" + std::to_string(a));
    }
  });
  h.Step();
  // The saved setting shows marked as the screen opens.
  EXPECT_EQ(menu->array_botones_seleccionados_suspension[0]->color, kColorSeleccion);
  EXPECT_EQ(menu->array_botones_seleccionados_suspension[1]->color, kColorCara);

  // BotonSeleccionAjuste receives just the setting; the area comes from the panel opened last, so
  // this call has to come first.
  menu->BotonAbrirPanel(MenuAjustesCoche::panel_suspension);
  menu->BotonSeleccionAjuste(2);
  EXPECT_EQ(DatosCoches::GetAjustesSuspensionGuardado(2), 2);
  // Class 0 keeps its suspension and, below, class 2 keeps its engine, both at the initial index
  // 1.
  EXPECT_EQ(DatosCoches::GetAjustesSuspensionGuardado(0), 1);
  EXPECT_EQ(DatosCoches::GetAjustesMotorGuardado(2), 1);
  EXPECT_EQ(menu->array_botones_seleccionados_suspension[2]->color, kColorSeleccion);
  EXPECT_EQ(menu->array_botones_seleccionados_suspension[0]->color, kColorCara);
}

}  // namespace
}  // namespace menus_test
