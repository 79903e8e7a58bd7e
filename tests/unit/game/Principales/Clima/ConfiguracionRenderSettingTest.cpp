// The lighting of scenes without race weather.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/resources/Material.hpp"
#include "game/Principales/ConfiguracionRenderSetting.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Loads a menu-like scene once for each case and checks the fog, sky, ambient light and sun that
// the lighting component leaves behind. The cases differ in whether fog is turned off, whether the
// component has a sky, and whether the scene brings its own lighting settings. Each case has its
// own harness, so no settings carry over from one to the next.
TEST(ConfiguracionRenderSettingTest, SetsFogSkyAmbientAndSunBeforeTheFirstFrame) {
  struct Caso {
    const char* nombre;
    bool desactivar_niebla;
    bool con_cielo;
    bool escena_con_entorno;
  };
  const Caso casos[] = {
      {"fog and sky", false, true, true},
      {"fog off, no sky of its own", true, false, true},
      {"scene without lighting settings", false, true, false},
  };
  const engine::Color ambiente(0.4f, 0.5f, 0.6f);
  const engine::Color niebla(0.8f, 0.7f, 0.6f);
  for (const Caso& caso : casos) {
    testing_support::Harness h;
    // Two separate skies, so the pointer comparison shows whether the component's sky or the
    // scene's own one is in use.
    auto cielo = std::make_shared<engine::Material>("Cielo");
    auto cielo_escena = std::make_shared<engine::Material>("CieloEscena");
    engine::Light* luz = nullptr;
    ConfiguracionRenderSetting* config = nullptr;
    h.engine().scenes().Register("EscenaMenu", [&](engine::Scene& escena) {
      if (caso.escena_con_entorno)
        escena.CreateObject("Entorno").AddComponent<engine::RenderSettings>().skybox = cielo_escena;
      luz = &escena.CreateObject("Luz").AddComponent<engine::Light>();
      // Starts with hard shadows, so finding none later proves that the component removed them.
      luz->shadows = engine::LightShadows::Hard;
      config = &escena.CreateObject("Iluminacion").AddComponent<ConfiguracionRenderSetting>();
      config->iluminacion_color_despejado = ambiente;
      config->color_niebla_despejado = niebla;
      config->intensidad_luz_despejado = 1.3f;
      config->inicio_distancia_niebla = 50.0f;
      config->desactivar_niebla = caso.desactivar_niebla;
      // Without this the component's sky stays unset, and it must then leave the scene's sky
      // alone.
      if (caso.con_cielo) config->skybox = cielo;
    });
    ASSERT_TRUE(h.Load("EscenaMenu"));
    h.Step();
    // In the last case the scene has no settings object, so one must have been created by now.
    const engine::RenderSettings* entorno = engine::FindRenderSettings(h.scene());
    ASSERT_NE(entorno, nullptr) << caso.nombre;
    EXPECT_EQ(entorno->fog, !caso.desactivar_niebla) << caso.nombre;
    EXPECT_EQ(entorno->fog_mode, engine::FogMode::Linear) << caso.nombre;
    // The fog distances and colour are set even when the fog itself is off.
    EXPECT_FLOAT_EQ(entorno->fog_start_distance, 50.0f) << caso.nombre;
    EXPECT_FLOAT_EQ(entorno->fog_end_distance, 1000.0f) << caso.nombre;
    EXPECT_FLOAT_EQ(entorno->fog_density, 0.0001f) << caso.nombre;
    EXPECT_EQ(entorno->fog_color, niebla) << caso.nombre;
    EXPECT_EQ(entorno->ambient_light, ambiente) << caso.nombre;
    if (caso.con_cielo) {
      EXPECT_EQ(entorno->skybox, cielo) << caso.nombre;
    } else {
      EXPECT_EQ(entorno->skybox, cielo_escena) << "the scene keeps its own sky";
    }
    EXPECT_FLOAT_EQ(luz->intensity, 1.3f) << caso.nombre;
    EXPECT_EQ(luz->shadows, engine::LightShadows::None) << caso.nombre;
  }
}

}  // namespace
