// The race interface in a whole race scene, with the lists, views and menus of the other
// builders: every HUD button takes a tap at its centre, a central panel shields the race
// buttons, and the user's pit stop opens the tyre menu, which pauses the race until it closes.

#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/GUI/MensajeCentralInformacion.hpp"
#include "scenes/Hud/ConstruirHudCarrera.hpp"
#include "scenes/Hud/ConstruirListasCarrera.hpp"
#include "scenes/Hud/ConstruirMenusCarrera.hpp"
#include "tests/support/UiDriver.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace hud_test {
namespace {

constexpr const char* kEscena = "EscenaCarreraConInterfaz";

class HudEscenaTest : public carrera_test::FixtureCarrera {
 protected:
  void SetUp() override {
    FixtureCarrera::SetUp();
    cerrar_avisos = false;  // the panels are under test
    DatosGenerales::modo = carrera_test::kModoCarrera;
    DatosCoches::SetCocheSeleccionado(0);
    DatosGenerales::SetCarreraActual(0, 0);
    Cargar(
        [](engine::Scene& escena) {
          scenes::ConstruirEscenaCarrera(escena, 0);
        },
        kEscena);
    gui_ = h.scene().FindComponent<GUICarrera>(true);
    ASSERT_NE(gui_, nullptr);
    h.Step();
  }

  engine::Vec2 Centro(const char* objeto) { return engine::ui::RectLayout::RectOf(*h.Find(objeto)).center(); }
  // The button a tap at the centre of the named object would press.
  engine::ui::Button* BotonBajo(const char* objeto) {
    const engine::Object* tocado = engine::ui::HitTest(h.engine(), Centro(objeto));
    return tocado ? engine::ui::ControlOf(*tocado).button : nullptr;
  }

  GUICarrera* gui_ = nullptr;
};

TEST_F(HudEscenaTest, EveryHudButtonTakesATapAtItsCentre) {
  for (const char* boton :
       {"BotonInterior", "BotonCentral", "BotonExterior", "BotonPararEnBoxes", "BotonAbrirMenuEstrategiaNeumaticos",
        "BotonAbrirMenuEstrategiaConduccion", "BotonAbrirMenuAjustesCoche", "BotonAbrirMenuEstadoCoche"}) {
    EXPECT_EQ(BotonBajo(boton), h.Find(boton)->GetComponent<engine::ui::Button>()) << boton;
  }
  ASSERT_TRUE(testing_support::Tap(h.engine(), Centro("BotonExterior")));
  EXPECT_EQ(coche(0).carril_actual, 0);
}

TEST_F(HudEscenaTest, ACentralPanelShieldsTheRaceButtonsUntilItCloses) {
  gui_->GetComponent<MensajeCentralInformacion>()->ActivarMensajeCentralAviso(
      MensajeCentralInformacion::panel_neumaticos_gastados);
  const engine::Vec2 carril = Centro("BotonInterior");
  EXPECT_FALSE(testing_support::Tap(h.engine(), carril));
  EXPECT_NE(coche(0).carril_actual, 2);
  ASSERT_TRUE(testing_support::Tap(h.engine(), Centro("BotonCerrar")));
  EXPECT_FLOAT_EQ(h.engine().time().timeScale(), 1.0f);
  EXPECT_TRUE(testing_support::Tap(h.engine(), carril));
  EXPECT_EQ(coche(0).carril_actual, 2);
}

TEST_F(HudEscenaTest, ThePitStopOpensTheTyreMenuWhichPausesUntilItCloses) {
  ASSERT_NE(gui_->menu_estrategia_neumaticos, nullptr);
  gui_->BotonAbrirMenuEstrategiaNeumaticos();
  EXPECT_FLOAT_EQ(h.engine().time().timeScale(), 0.0f);
  EXPECT_TRUE(gui_->menu_estrategia_neumaticos->activeInHierarchy());
  ASSERT_TRUE(testing_support::PressButton(h.engine(), scenes::kBotonCerrarMenus));
  EXPECT_FLOAT_EQ(h.engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(gui_->menu_estrategia_neumaticos->activeInHierarchy());
}

}  // namespace
}  // namespace hud_test
