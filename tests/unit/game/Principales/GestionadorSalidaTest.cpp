// The start lights: one light a second from 2 s after the first frame, the release at 7 s, green
// the frame after and dark a second later; all on the game clock.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Checks the start sequence by running a scene holding one `GestionadorSalida` and five light
// images and watching its public state frame by frame. `SetUp` builds the scene with the lights
// inactive and the first sprite on them, loads it, runs one frame and keeps the clock's reading in
// `inicio`. The tests then move the clock in small steps, in one long step, or across a pause, and
// judge the result by how many lights are active, which sprite they show and `salida_permitida`.
class GestionadorSalidaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rojo = std::make_shared<engine::Sprite>();
    verde = std::make_shared<engine::Sprite>();
    h.engine().scenes().Register("EscenaSalida", [this](engine::Scene& escena) {
      salida = &escena.CreateObject("GameLogic").AddComponent<GestionadorSalida>();
      salida->textura_verde = verde;
      // Pointers to the component's five fields, so that one loop hands each light to the
      // component and also keeps it in `luces` for the checks.
      std::array<engine::ui::Image**, 5> campos = {&salida->semaforo_1, &salida->semaforo_2, &salida->semaforo_3,
                                                   &salida->semaforo_4, &salida->semaforo_5};
      for (std::size_t k = 0; k < campos.size(); ++k) {
        engine::Object& luz = escena.CreateObject("Semaforo");
        luces[k] = &luz.AddComponent<engine::ui::Image>(rojo);
        *campos[k] = luces[k];
        luz.SetActive(false);
      }
    });
    ASSERT_TRUE(h.Load("EscenaSalida"));
    h.Step();  // the first frame: the sequence is timed from here
    inicio = h.engine().time().now();
  }

  int LucesEncendidas() const {
    int n = 0;
    for (const auto* luz : luces) n += luz->object().activeSelf() ? 1 : 0;
    return n;
  }
  bool TodasVerdes() const {
    for (const auto* luz : luces) {
      // Compares the shared pointers, so a light is green only when it holds the very sprite given
      // as `textura_verde`.
      if (luz->sprite != verde) return false;
    }
    return true;
  }

  testing_support::Harness h;
  GestionadorSalida* salida = nullptr;
  std::array<engine::ui::Image*, 5> luces{};
  std::shared_ptr<engine::Sprite> rojo, verde;
  double inicio = 0.0;
};

TEST_F(GestionadorSalidaTest, LightsComeOnOneASecondAndTheFieldGoesAtSeven) {
  // The game time at which each count of lights was first seen, and the release.
  std::array<double, 6> primera_vez{};
  double liberacion = -1.0;
  while (h.engine().time().now() - inicio < 7.5) {
    h.Step();
    const double t = h.engine().time().now() - inicio;
    const int n = LucesEncendidas();
    // Zero marks a count not seen yet, so only the first frame with n lights is kept. The 7.5 s
    // limit ends the loop before the lights go dark.
    if (primera_vez[static_cast<std::size_t>(n)] == 0.0) primera_vez[static_cast<std::size_t>(n)] = t;
    if (salida->salida_permitida && liberacion < 0.0) {
      liberacion = t;
      EXPECT_FALSE(TodasVerdes()) << "the lights turn green the frame after the release";
    }
    if (!salida->salida_permitida) {
      EXPECT_LT(t, 7.0 + 1e-6);
    }
  }
  const double frame = h.engine().time().fixedDelta();
  for (int k = 1; k <= 5; ++k) {
    // Light k comes on in the first frame strictly past 1 + k seconds.
    EXPECT_GT(primera_vez[static_cast<std::size_t>(k)], 1.0 + k - 1e-6) << "light " << k;
    // Light 1 must appear between 2 s and one frame later, light 5 between 6 s and one frame
    // later; the 1e-6 absorbs rounding in the summed clock.
    EXPECT_LE(primera_vez[static_cast<std::size_t>(k)], 1.0 + k + frame + 1e-6) << "light " << k;
  }
  EXPECT_GT(liberacion, 7.0 - 1e-6);
  EXPECT_LE(liberacion, 7.0 + frame + 1e-6);
  EXPECT_TRUE(TodasVerdes());
  EXPECT_EQ(LucesEncendidas(), 5);

  h.RunSeconds(1.0f);
  EXPECT_EQ(LucesEncendidas(), 0);
  EXPECT_TRUE(salida->salida_permitida) << "the release stays for the rest of the scene";
}

TEST_F(GestionadorSalidaTest, OneLongFrameShowsEveryLightAndReleasesAtOnce) {
  // One frame jumps past all the thresholds, so all the steps up to the release must happen within
  // it; green is expected only after the next frame.
  h.engine().Step(7.5f);
  EXPECT_EQ(LucesEncendidas(), 5);
  EXPECT_TRUE(salida->semaforo_1_desactivado && salida->semaforo_5_desactivado);
  EXPECT_TRUE(salida->salida_permitida);
  h.Step();
  EXPECT_TRUE(TodasVerdes());
}

TEST_F(GestionadorSalidaTest, APauseBeforeTheReleaseDelaysTheWholeSequence) {
  h.RunSeconds(1.5f);
  h.engine().time().SetTimeScale(0.0f);
  h.Step(600);
  EXPECT_EQ(LucesEncendidas(), 0);
  EXPECT_FALSE(salida->salida_permitida);
  h.engine().time().SetTimeScale(1.0f);
  // The 600 paused frames add no game time: 1.5 s + 0.55 s is 2.05 s, just past the first light,
  // and 5 s more gives 7.05 s, just past the release.
  h.RunSeconds(0.55f);
  EXPECT_EQ(LucesEncendidas(), 1);
  h.RunSeconds(5.0f);
  EXPECT_TRUE(salida->salida_permitida);
}

}  // namespace
