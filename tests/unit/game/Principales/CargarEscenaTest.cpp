// The shared delayed scene load: it waits on the game clock, loads, and drops any request made
// while one is pending, whichever scene that one asks for.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"
#include "game/Utilidades/Utilidades.hpp"
#include "tests/support/Harness.hpp"

namespace {

// A component that asks for loads when told to.
class Llamador : public engine::Component {
 public:
  void Pedir(const std::string& escena, float retardo) { StartRoutine(Utilidades::CargarEscena(escena, retardo)); }
};

class CargarEscenaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AlmacenDatos::Vincular(h.engine());
    Utilidades::cargando_escena = false;
    auto& escenas = h.engine().scenes();
    escenas.Register("Origen", [this](engine::Scene& e) { llamador = &e.CreateObject("L").AddComponent<Llamador>(); });
    escenas.Register("DestinoA", [](engine::Scene&) {});
    escenas.Register("DestinoB", [](engine::Scene&) {});
    ASSERT_TRUE(h.Load("Origen"));
    h.Step();
  }
  void TearDown() override {
    Utilidades::cargando_escena = false;
    AlmacenDatos::Desvincular();
  }
  const std::string& Activa() { return h.engine().scenes().ActiveName(); }

  testing_support::Harness h;
  Llamador* llamador = nullptr;
};

TEST_F(CargarEscenaTest, LoadsAfterTheDelayAndIgnoresASecondRequestMeanwhile) {
  llamador->Pedir("DestinoA", 0.5f);
  EXPECT_TRUE(Utilidades::cargando_escena);
  h.Step(10);
  llamador->Pedir("DestinoB", 0.0f);
  h.RunSeconds(0.3f);
  EXPECT_EQ(Activa(), "Origen");
  h.RunSeconds(0.1f);
  EXPECT_EQ(Activa(), "DestinoA");
  EXPECT_FALSE(Utilidades::cargando_escena);
}

TEST_F(CargarEscenaTest, TheWaitStandsStillWhileTheGameIsPaused) {
  llamador->Pedir("DestinoA", 0.5f);
  h.engine().time().SetTimeScale(0.0f);
  h.Step(120);
  EXPECT_EQ(Activa(), "Origen");
  h.engine().time().SetTimeScale(1.0f);
  h.RunSeconds(0.55f);
  EXPECT_EQ(Activa(), "DestinoA");
}

TEST_F(CargarEscenaTest, WithNoDelayTheSceneChangesAtTheEndOfTheNextFrame) {
  llamador->Pedir("DestinoB", 0.0f);
  EXPECT_EQ(Activa(), "Origen");
  h.Step();
  EXPECT_EQ(Activa(), "DestinoB");
}

TEST_F(CargarEscenaTest, ASequenceEndedBeforeItLoadsLeavesLaterLoadsFree) {
  // The button's panel is hidden during the wait: its sequence ends with it, loading nothing.
  llamador->Pedir("DestinoA", 0.5f);
  llamador->object().SetActive(false);
  EXPECT_FALSE(Utilidades::cargando_escena);
  h.RunSeconds(0.6f);
  EXPECT_EQ(Activa(), "Origen");
  llamador->object().SetActive(true);
  llamador->Pedir("DestinoB", 0.0f);
  h.Step();
  EXPECT_EQ(Activa(), "DestinoB");
}

}  // namespace
