// The driving-style menu: in the race a new style acts at once on the user's tyres and the HUD;
// in the race preparation it is stored and shown on the preparation screen.

#include "tests/unit/game/Menus/Estrategia/FixtureMenusCarrera.hpp"

namespace menus_test {
namespace {

// Checks that one chosen style reaches the places that depend on it. In the race the choice is
// made by pressing a card in the panel opened from the HUD, and must show in the stored style, the
// user's tyres, the HUD picture and the card colours. Before the race a hand-wired menu is called
// directly, and a recording receiver shows what the preparation screen was told.
constexpr int kConservador = static_cast<int>(TipoConduccion::conservador);
constexpr int kApretar = static_cast<int>(TipoConduccion::apretar);

class MenuConduccionCarrera : public FixtureMenusCarrera {
 protected:
  // Valid only after CargarCarreraMenus has filled `menus`.
  MenuEstrategiaConduccion& menu() { return *menus.menu_estrategia_conduccion; }
  // The HUD's current sprite, compared by pointer with the style pictures, so the test asks for
  // the same shared picture and not for a similar one.
  const std::shared_ptr<engine::Sprite>& IconoHud() { return gui().icono_conduccion_seleccionada->sprite; }
};

TEST_F(MenuConduccionCarrera, ANewStyleRecomputesTheUsersTyreWearAndTheHudPicture) {
  // Stored before the scene loads, so the first frame must already show it on the HUD and in the
  // menu.
  DatosGenerales::conduccion_seleccionada = kApretar;
  CargarCarreraMenus(carrera_test::kModoCarrera);
  h.Step();
  EXPECT_EQ(IconoHud(), gui().array_textures_conduccion[kApretar]);
  EXPECT_EQ(menu().array_botones_conduccion[kApretar]->color, kColorSeleccion);
  EXPECT_EQ(menu().array_botones_conduccion[kConservador]->color, kColorCara);

  Neumaticos& player = neumaticos(0);
  player.SetNeumaticosMontados(static_cast<int>(TipoNeumatico::medios));
  // Recomputed after mounting mediums so that the baseline belongs to that compound with the
  // aggressive style; the 0.2 difference expected below holds for mediums.
  player.RecalcularParametrosNeumaticos();
  const float desgaste_apretar = player.desgaste_neumaticos;
  // Car 1 is the control: its wear rate must come out exactly unchanged.
  const float desgaste_ia = neumaticos(1).desgaste_neumaticos;

  gui().BotonAbrirMenuEstrategiaConduccion();
  EXPECT_EQ(escala(), 0.0f);
  ASSERT_TRUE(Mostrado("PanelEstrategiaConduccion"));
  ASSERT_TRUE(Pulsar("BotonSeleccionConduccion_0"));

  EXPECT_EQ(DatosGenerales::conduccion_seleccionada, kConservador);
  // The tyres hold their own copy of the style, so storing the global one is not enough.
  EXPECT_EQ(player.conduccion_seleccionada, kConservador);
  // Mediums wear 1.6 pushed and 1.4 conservatively: the rest of the rate stays.
  EXPECT_NEAR(player.desgaste_neumaticos, desgaste_apretar - 0.2f, 1e-5f);
  EXPECT_EQ(neumaticos(1).desgaste_neumaticos, desgaste_ia) << "computer cars keep their own style";
  EXPECT_EQ(IconoHud(), gui().array_textures_conduccion[kConservador]);
  EXPECT_EQ(menu().array_botones_conduccion[kConservador]->color, kColorSeleccion);
  EXPECT_EQ(menu().array_botones_conduccion[kApretar]->color, kColorCara);

  ASSERT_TRUE(Pulsar("BotonCerrarMenus"));
  EXPECT_EQ(escala(), 1.0f);
  EXPECT_FALSE(Mostrado("PanelEstrategiaConduccion"));
}

class MenuConduccionPrevia : public carrera_test::FixtureCarrera {};

TEST_F(MenuConduccionPrevia, TheStyleCarriesOverAndAChoiceReachesThePreparationScreen) {
  DatosGenerales::conduccion_seleccionada = static_cast<int>(TipoConduccion::equilibrado);
  ReceptorPrueba* receptor = nullptr;
  MenuEstrategiaConduccion* menu = nullptr;
  Cargar([&](engine::Scene& escena) {
    engine::Object& o = escena.CreateObject("MenuConduccionPrevia");
    receptor = &o.AddComponent<ReceptorPrueba>();
    menu = &o.AddComponent<MenuEstrategiaConduccion>();
    menu->script_logica_escena = receptor;
    // No resting colour is handed over: the cards are created in it, and a card that loses the
    // selection is expected to return to it.
    menu->color_seleccion = kColorSeleccion;
    for (int i = 0; i < numero_tipos_conduccion; ++i) {
      menu->array_botones_conduccion[static_cast<std::size_t>(i)] =
          &escena.CreateObject("Carta_" + std::to_string(i), &o.transform())
               .AddComponent<engine::ui::Image>(kColorCara);
    }
  });
  h.Step();
  // Compares the whole record, so opening must notify the receiver exactly once, with balanced as
  // index 1.
  ASSERT_EQ(receptor->conducciones, std::vector<int>{1}) << "the stored style is shown as the screen opens";
  EXPECT_EQ(menu->array_botones_conduccion[1]->color, kColorSeleccion);

  menu->BotonSeleccionConduccion(kConservador);
  EXPECT_EQ(DatosGenerales::conduccion_seleccionada, kConservador);
  // Looks at the last notification only, so a repeated one would still pass.
  EXPECT_EQ(receptor->conducciones.back(), kConservador);
  EXPECT_EQ(menu->array_botones_conduccion[0]->color, kColorSeleccion);
  EXPECT_EQ(menu->array_botones_conduccion[1]->color, kColorCara);
}

}  // namespace
}  // namespace menus_test
