// The difficulty choice as the race preparation places it, and the training-circuit screen.

#include <string>

#include "engine/ui/Image.hpp"
#include "game/Menus/MenuDificultad.hpp"
#include "scenes/ConstruirMenuDificultad.hpp"
#include "scenes/Kit/Kit.hpp"
#include "tests/scenes/Menus/FixtureMenus.hpp"

namespace menus_test {
namespace {

// Tests two menus in their own ways. The difficulty menu is built alone in a scene registered for
// the test, and its button colours are compared with the stored difficulty. The circuit screen is
// loaded as the real scene and followed by presses into the race preparation and the race, where
// the chosen circuit index decides which race scene is loaded.
constexpr const char* kEscenaDificultad = "PruebaMenuDificultad";

class DificultadTest : public FixtureMenus {
 protected:
  // `menu` is filled in by the scene builder, which runs during the load, so it is null until
  // Cargar has been called. A difficulty the test wants painted from the start must be stored
  // before this call.
  void Cargar() {
    h.engine().scenes().Register(kEscenaDificultad, [this](engine::Scene& escena) {
      scenes::kit::PantallaMenu p = scenes::kit::CrearPantallaMenu(escena);
      menu = scenes::ConstruirMenuDificultad(escena, *p.contenido, {{40, 40}, {960, 200}}).menu;
    });
    ASSERT_TRUE(h.Load(kEscenaDificultad));
    h.Step();
  }
  engine::Color Color(int i) { return menu->array_botones_dificultad[static_cast<std::size_t>(i)]->color; }

  MenuDificultad* menu = nullptr;
};

TEST_F(DificultadTest, TheStoredDifficultyIsPaintedAndAPressStoresAndRepaints) {
  DatosGenerales::SetDificultad(1);
  Cargar();
  // With difficulty 1 stored, button 0 is not selected, so its colour can be compared with the
  // normal one.
  const engine::Color normal = menu->color_normal;
  EXPECT_EQ(normal, scenes::tema::superficie_elevada) << "the first button's own colour";
  EXPECT_EQ(Color(0), normal);
  EXPECT_EQ(Color(1), menu->color_seleccion);
  EXPECT_EQ(Color(2), normal);
  EXPECT_EQ(Texto("BotonSeleccionDificultad_2"), TextoJuego::titulo_dificultad_profesional);
  EXPECT_EQ(TextoHijo("BotonSeleccionDificultad_0", "Descripcion"), TextoJuego::info_dificultad_amateur);

  ASSERT_TRUE(Pulsar("BotonSeleccionDificultad_2"));
  EXPECT_EQ(DatosGenerales::GetDificultad(), 2);
  EXPECT_EQ(Color(1), normal);
  EXPECT_EQ(Color(2), menu->color_seleccion);
}

TEST_F(DificultadTest, ADamagedStoredDifficultyPaintsTheFirst) {
  // The store reads a value outside 0-2 as amateur.
  h.engine().prefs().SetInt("Dificultad", 9);
  Cargar();
  EXPECT_EQ(Color(0), menu->color_seleccion);
  EXPECT_EQ(Color(1), menu->color_normal);
}

class CircuitosTest : public FixtureMenus {};

TEST_F(CircuitosTest, AChosenCircuitGoesToThePreparationAndItsParityPicksTheRaceScene) {
  DatosGenerales::SetIdiomaEstablecido();
  DatosGenerales::SetConsejosMostrados(1);
  ASSERT_TRUE(h.Load(NombresEscenas::seleccion_circuito_entrenamiento));
  h.Step();
  EXPECT_EQ(Texto("TituloEscena"), TextoJuego::boton_entrenamiento);
  // Each of the 16 buttons must carry the name of the circuit with its own index, so a press on
  // button k picks circuit k.
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(TextoHijo("BotonCircuitoSeleccionado_" + std::to_string(k), "NombreCircuito"),
              DatosGenerales::GetNombreCircuitoActual(k));
  }
  // Mode 1 is training, the value the main menu's training button sets; this test skips that menu
  // and sets it by hand.
  DatosGenerales::modo = 1;
  ASSERT_TRUE(Pulsar("BotonCircuitoSeleccionado_7"));
  EXPECT_EQ(DatosGenerales::indice_circuito_entrenamiento, 7);
  ASSERT_TRUE(Hasta(NombresEscenas::previa_partida, 1.0f));
  h.Step();
  // The suffix is the circuit index modulo 2: 7 is odd and gives EscenaJuego_1, while 0 below
  // gives EscenaJuego_0.
  EXPECT_EQ(DatosGenerales::CarreraEntrenamientoACargar(), "EscenaJuego_1");
  EXPECT_EQ(h.Find("MenuDificultad"), nullptr) << "training has no difficulty";
  // Training goes from the preparation's main panel straight to the race controls' help.
  ASSERT_TRUE(Pulsar("BotonContinuar"));
  EXPECT_EQ(h.Find("MenuDificultad"), nullptr);
  ASSERT_TRUE(Pulsar("BotonIniciarCarrera"));
  ASSERT_TRUE(Hasta("EscenaJuego_1", 1.0f));

  DatosGenerales::SetCircuitoEntrenamiento(0);
  EXPECT_EQ(DatosGenerales::CarreraEntrenamientoACargar(), "EscenaJuego_0");
}

TEST_F(CircuitosTest, TheMainMenuButtonLeadsBack) {
  ASSERT_TRUE(h.Load(NombresEscenas::seleccion_circuito_entrenamiento));
  h.Step();
  ASSERT_TRUE(Pulsar("BotonMenuPrincipal"));
  EXPECT_TRUE(Hasta(NombresEscenas::menu_principal, 1.0f));
}

}  // namespace
}  // namespace menus_test
