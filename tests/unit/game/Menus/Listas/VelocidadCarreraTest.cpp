// The race speed control: its button steps 1×, 2×, 4×, 8× and round again, the + and − keys step
// up and down to the ends, and the engine runs that many game frames per drawn frame until the
// race scene goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "game/GUI/ControlVelocidadCarrera.hpp"
#include "scenes/Registry.hpp"
#include "tests/support/UiDriver.hpp"
#include "tests/unit/game/Menus/Listas/FixtureVistas.hpp"

namespace vistas_test {
namespace {

constexpr const char* kBoton = "BotonVelocidad";

class VelocidadCarreraTest : public FixtureVistas {
 protected:
  int Factor() { return h.engine().time().framesPerDraw(); }
  std::string Rotulo() { return testing_support::LabelText(h.engine(), std::string("CanvasVistasCarrera/") + kBoton + "/Texto"); }
  void Tecla(engine::Key tecla) {
    h.engine().input().PushKey(tecla);
    h.Step();
  }
};

TEST_F(VelocidadCarreraTest, TheButtonCyclesTheKeysStepAndLeavingTheRaceReturnsToNormalSpeed) {
  h.engine().time().SetFramesPerDraw(4);  // the last race ended fast
  CargarCarreraVistas(carrera_test::kModoCarrera);
  h.Step();
  EXPECT_EQ(Factor(), 1);
  EXPECT_EQ(Rotulo(), "1\xC3\x97");

  std::vector<int> vistos;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(testing_support::PressButton(h.engine(), kBoton));
    vistos.push_back(Factor());
  }
  EXPECT_EQ(vistos, (std::vector<int>{2, 4, 8, 1}));

  vistos.clear();
  for (engine::Key tecla : {engine::Key::Plus, engine::Key::Plus, engine::Key::Plus, engine::Key::Plus,
                            engine::Key::Minus, engine::Key::Minus, engine::Key::Minus, engine::Key::Minus}) {
    Tecla(tecla);
    vistos.push_back(Factor());
  }
  EXPECT_EQ(vistos, (std::vector<int>{2, 4, 8, 8, 4, 2, 1, 1}));
  Tecla(engine::Key::Plus);
  EXPECT_EQ(Rotulo(), "2\xC3\x97");

  h.engine().scenes().LoadNow(scenes::kEscenaVacia);
  EXPECT_EQ(Factor(), 1);
}

}  // namespace
}  // namespace vistas_test
