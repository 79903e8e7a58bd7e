// The race HUD's side list, its panel switch and the in-race menus that pause the race.

#include "engine/ui/RectLayout.hpp"
#include "tests/unit/game/GUI/FixtureHud.hpp"

namespace hud_test {
namespace {

class GUICarreraTest : public FixtureHud {
 protected:
  engine::Vec2 PosicionFila(int k) {
    return h.Find(("FilaListado_" + std::to_string(k)).c_str())->GetComponent<engine::ui::RectLayout>()->position;
  }
  std::string Fila(const char* campo, int k) { return Texto((std::string(campo) + std::to_string(k)).c_str()); }
};

TEST_F(GUICarreraTest, TheSideListDrawsEveryCarAtItsPlaceWithItsGapTyresAndStop) {
  CargarHud(kModoCarrera);
  h.Step();
  EXPECT_EQ(Fila("NombrePiloto_", 0), DatosPilotos::GetNombrePilotoPlayer());
  EXPECT_EQ(Fila("NombrePiloto_", 5), DatosPilotos::GetNombresPilotosIA(4));
  const engine::Vec2 ranura_0 = PosicionFila(0);
  const engine::Vec2 ranura_3 = PosicionFila(3);

  // The user's car falls to 4th behind car 3, which leads with worn hard tyres in its box.
  coche(0).posicion = 3;
  coche(3).posicion = 0;
  coche(3).en_parada = true;
  Neumaticos& neumaticos_3 = *coche(3).GetComponent<Neumaticos>();
  neumaticos_3.SetNeumaticosMontados(static_cast<int>(TipoNeumatico::duros));
  neumaticos_3.estado_neumaticos = 42.7f;
  logica().array_diferencias_tiempos_coches[3] = 1.35f;
  h.RunSeconds(GUICarrera::periodo_refresco_lento + 0.1f);

  EXPECT_EQ(PosicionFila(0), ranura_3);
  EXPECT_EQ(PosicionFila(3), ranura_0);
  EXPECT_EQ(Fila("DiferenciaTiempo_", 0), "+1.3");
  EXPECT_EQ(Fila("DiferenciaTiempo_", 3), "--");  // the leader's row
  EXPECT_EQ(Fila("EstadoNeumatico_", 3), "42%");
  EXPECT_EQ(h.Find("Neumatico_3")->GetComponent<engine::ui::Image>()->sprite,
            gui().array_texturas_neumaticos[static_cast<std::size_t>(TipoNeumatico::duros)]);
  EXPECT_TRUE(Visible("IndicadorPit_3"));
  EXPECT_FALSE(Visible("IndicadorPit_0"));
  EXPECT_TRUE(Visible("ListadoLateral"));
  EXPECT_FALSE(Visible("ListadoLateralTiemposEntrenamiento"));
}

TEST_F(GUICarreraTest, TheUsersFiguresRefreshEveryFiveSeconds) {
  CargarHud(kModoCarrera);
  h.Step();
  neumaticos().estado_neumaticos = 64.9f;
  // Figures that raise no central warning (which would pause the race).
  deposito().estado_deposito_gasolina = 18.2f;
  player().estado_motor = 12.5f;
  h.RunSeconds(4.5f);
  EXPECT_EQ(Texto("TextoEstadoNeumaticos"), "100%");  // not yet
  h.RunSeconds(0.6f);
  EXPECT_EQ(Texto("TextoEstadoNeumaticos"), "64%");
  EXPECT_EQ(Texto("TextoEstadoGasolina"), "18%");
  EXPECT_EQ(Texto("TextoEstadoMotor"), "12%");
}

class MenusHudTest : public FixtureHud {
 protected:
  void SetUp() override {
    FixtureHud::SetUp();
    CargarHud(kModoCarrera);
    // Plain panels stand for the menus of the scene.
    engine::Object** menus[] = {&gui().menu_estrategia_neumaticos, &gui().menu_estrategia_conduccion,
                                &gui().menu_ajustes_coche, &gui().menu_estado_coche, &gui().menu_pausa};
    const char* nombres[] = {"MenuNeumaticosPrueba", "MenuConduccionPrueba", "MenuAjustesPrueba", "MenuEstadoPrueba",
                             "MenuPausaPrueba"};
    for (std::size_t i = 0; i < 5; ++i) {
      *menus[i] = &h.scene().CreateObject(nombres[i]);
      (*menus[i])->SetActive(false);
    }
    gui().actualizar_estado_menu_estado_coche = [this] { ++refrescos_estado_; };
    h.Step();
  }
  int refrescos_estado_ = 0;
};

TEST_F(MenusHudTest, AMenuPausesTheRaceUntilTheMenusClose) {
  ASSERT_TRUE(Pulsar("BotonAbrirMenuEstrategiaNeumaticos"));
  EXPECT_FLOAT_EQ(EscalaTiempo(), 0.0f);
  EXPECT_TRUE(gui().menu_estrategia_neumaticos->activeSelf());
  EXPECT_TRUE(Visible("GuiDatosCarrera"));

  // Paused: the clock and the HUD's refreshes stand still.
  const double antes = h.engine().time().now();
  h.Step(30);
  EXPECT_DOUBLE_EQ(h.engine().time().now(), antes);

  gui().BotonCerrarMenus();
  EXPECT_FLOAT_EQ(EscalaTiempo(), 1.0f);
  EXPECT_FALSE(gui().menu_estrategia_neumaticos->activeSelf());

  ASSERT_TRUE(Pulsar("BotonAbrirMenuEstadoCoche"));
  EXPECT_TRUE(gui().menu_estado_coche->activeSelf());
  EXPECT_EQ(refrescos_estado_, 1);
  EXPECT_FLOAT_EQ(EscalaTiempo(), 0.0f);
}

TEST_F(MenusHudTest, ThePanelSwitchShowsOnlyTheFirstRequestedItem) {
  gui().GestionarGUIActivos(false, true, true, true, true, true, true, 2);
  EXPECT_TRUE(gui().menu_estrategia_conduccion->activeSelf());
  EXPECT_FALSE(gui().menu_ajustes_coche->activeSelf());
  EXPECT_FALSE(Visible("PanelInformacion_2"));

  gui().GestionarGUIActivos(false, false, false, false, false, true, true, 1);
  EXPECT_FALSE(gui().menu_estrategia_conduccion->activeSelf());
  EXPECT_TRUE(Visible("PanelInformacion_1"));
  EXPECT_FALSE(Visible("GuiFinalCarrera"));

  gui().GestionarGUIActivos(false, false, false, false, false, true, false, 0);
  EXPECT_TRUE(Visible("GuiFinalCarrera"));
  EXPECT_FALSE(Visible("PanelInformacion_1"));

  gui().GestionarGUIActivos(false, false, false, false, false, false, false, 0);
  EXPECT_FALSE(Visible("GuiFinalCarrera"));
  // The race data panel is part of the HUD, never hidden with the menus.
  EXPECT_TRUE(Visible("GuiDatosCarrera"));
}

class SinMenusTest : public FixtureHud {};

TEST_F(SinMenusTest, AMenuButtonWithoutItsMenuNeitherPausesNorTakesTaps) {
  CargarHud(kModoCarrera);
  gui().menu_estrategia_neumaticos = nullptr;
  gui().menu_ajustes_coche = nullptr;
  h.Step();
  EXPECT_FALSE(Pulsar("BotonAbrirMenuAjustesCoche"));
  // The pit stop opens the tyre menu through the same operation: no menu, no pause.
  gui().BotonAbrirMenuEstrategiaNeumaticos();
  EXPECT_FLOAT_EQ(EscalaTiempo(), 1.0f);
}

}  // namespace
}  // namespace hud_test
