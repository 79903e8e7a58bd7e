// The race weather: the rain's timeline, the track getting wet and drying on its delays, the
// wet-track percentage, the announced dry spell, and the scene's light and sky for each weather.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/resources/Material.hpp"
#include "game/Principales/ClimaCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Runs the race weather on the game clock and compares it with timelines worked out by hand.
// Cargar writes a forecast into the static store and then loads a scene whose weather component
// starts from it; Hasta advances the game to a moment, and the test then reads the component, the
// sun, the rain object and its particles. The store must be filled before the load, and moments
// must be visited in rising order because the clock does not go back.
constexpr float kNublado = 0.7f;
// The three intensities differ, so a check tells which one the sun has. The gap of 0.25 between
// overcast and rain also sets the 2.5 s that the dimming test expects.
constexpr float kLluvia = 0.45f;
constexpr float kDespejado = 1.0f;
constexpr float kAngulo = 35.0f;
const engine::Color kAmbienteDespejado(0.6f, 0.6f, 0.65f);
const engine::Color kAmbienteLluvia(0.3f, 0.3f, 0.35f);

// The tests fill this by position, so the order of the fields matters: weather, raining now, start
// of rain, length of rain, dry spell, wet percentage. Times are in seconds.
struct Prevision {
  Clima clima = Clima::soleado;
  bool lloviendo = false;
  float tiempo_inicio_lluvia = 0.0f;
  float duracion_lluvia = 0.0f;
  float duracion_no_lluvia = 250.0f;
  float porcentaje_pista_mojada = 0.0f;
};

// A race scene's weather with its sun, rain effect and lighting, from a forecast in the store.
class ClimaCarreraTest : public ::testing::Test {
 protected:
  void SetUp() override { DatosGenerales::ReiniciarValoresEnMemoria(); }

  void Cargar(const Prevision& p) {
    DatosGenerales::clima = static_cast<int>(p.clima);
    DatosGenerales::lloviendo = p.lloviendo;
    DatosGenerales::tiempo_inicio_lluvia = p.tiempo_inicio_lluvia;
    DatosGenerales::duracion_lluvia = p.duracion_lluvia;
    DatosGenerales::duracion_no_lluvia = p.duracion_no_lluvia;
    DatosGenerales::porcentaje_pista_mojada = p.porcentaje_pista_mojada;
    // The builder captures only this and not the forecast, so nothing refers to p once the call
    // returns.
    h.engine().scenes().Register("EscenaClima", [this](engine::Scene& escena) {
      render = &escena.CreateObject("Entorno").AddComponent<engine::RenderSettings>();
      // Fog and soft shadows start switched on, so the later checks that they are off prove that
      // the weather turned them off.
      render->fog = true;
      engine::Object& objeto_luz = escena.CreateObject("Luz");
      luz = &objeto_luz.AddComponent<engine::Light>();
      luz->shadows = engine::LightShadows::Soft;
      engine::Object& objeto_lluvia = escena.CreateObject("ParticulasLluvia");
      particulas = &objeto_lluvia.AddComponent<engine::ParticleSystem>();
      // With automatic play off, particles that are playing were started by the weather.
      particulas->play_on_awake = false;
      lluvia = &objeto_lluvia;
      clima = &escena.CreateObject("GameLogic").AddComponent<ClimaCarrera>();
      clima->intensidad_luz_despejado = kDespejado;
      clima->intensidad_luz_nublado = kNublado;
      clima->intensidad_luz_lluvia = kLluvia;
      clima->angulo_luz = kAngulo;
      clima->iluminacion_color_despejado = kAmbienteDespejado;
      clima->iluminacion_color_lluvia = kAmbienteLluvia;
      clima->skybox_soleado = cielo_soleado;
      clima->skybox_lluvia = cielo_lluvia;
    });
    ASSERT_TRUE(h.Load("EscenaClima"));
  }
  // Runs until this much game time has passed since the scene loaded.
  void Hasta(double segundos) {
    // Stops on the first frame at or past the moment, not exactly on it, so the tests look about
    // half a second to either side of a change.
    ASSERT_TRUE(h.RunUntil([&] { return h.engine().time().now() >= segundos; }, 60 * 1000));
  }

  testing_support::Harness h;
  std::shared_ptr<engine::Material> cielo_soleado = std::make_shared<engine::Material>("CieloSoleado");
  std::shared_ptr<engine::Material> cielo_lluvia = std::make_shared<engine::Material>("CieloLluvia");
  // These pointers do not own anything and are set again by each load.
  engine::RenderSettings* render = nullptr;
  engine::Light* luz = nullptr;
  engine::ParticleSystem* particulas = nullptr;
  engine::Object* lluvia = nullptr;
  ClimaCarrera* clima = nullptr;
};

// Rain 60 s after the start for 120 s: rain from 60 s to 180 s, a wet track from 80 s to 210 s,
// wetness from 0 at 80 s up to 75 at 155 s, down from 180 s at 2 % a second to 15 at 210 s, then 0.
TEST_F(ClimaCarreraTest, RainLaterInTheRaceFollowsItsTimeline) {
  Cargar({Clima::lluvioso, false, 60.0f, 120.0f, 200.0f, 0.0f});
  struct Momento {
    double t;
    bool lloviendo;
    bool lluvia_finalizada;
    bool pista_seca;
    float porcentaje;
  };
  // The track starts to get wet 20 s after the rain begins and is dry 30 s after it ends. At 120 s
  // it has been wetting for 40 s at 1 % a second, so 40; at 200 s it has dried for 20 s at 2 %, so
  // 75 - 40 = 35. At 210.5 s the fall alone would leave 14, but a dry track counts as 0.
  const Momento momentos[] = {
      {1.0, false, false, true, 0.0f},    {59.5, false, false, true, 0.0f},   {60.5, true, false, true, 0.0f},
      {79.5, true, false, true, 0.0f},    {80.5, true, false, false, 0.5f},   {120.0, true, false, false, 40.0f},
      {155.5, true, false, false, 75.0f}, {179.5, true, false, false, 75.0f}, {181.0, false, true, false, 73.0f},
      {200.0, false, true, false, 35.0f}, {209.5, false, true, false, 16.0f}, {210.5, false, true, true, 0.0f},
      {400.0, false, true, true, 0.0f},
  };
  for (const Momento& m : momentos) {
    Hasta(m.t);
    EXPECT_EQ(clima->GetLloviendo(), m.lloviendo) << m.t << " s";
    EXPECT_EQ(clima->GetLluviaFinalizada(), m.lluvia_finalizada) << m.t << " s";
    EXPECT_EQ(clima->GetPistaSeca(), m.pista_seca) << m.t << " s";
    // The tolerance leaves room for a few frames: at 60 a second, one frame moves the value by at
    // most 0.034.
    EXPECT_NEAR(clima->GetPorcentajePistaMojada(), m.porcentaje, 0.2f) << m.t << " s";
    EXPECT_EQ(lluvia->activeSelf(), m.lloviendo) << m.t << " s";
    EXPECT_EQ(particulas->isPlaying(), m.lloviendo) << m.t << " s";
  }
}

TEST_F(ClimaCarreraTest, RainFromTheStartIsWetAtOnceAndReaches75After25s) {
  Cargar({Clima::lluvioso, true, 0.0f, 300.0f, 200.0f, 50.0f});
  // Checked before a frame has run: rain from the start skips the 20 s wait.
  EXPECT_FALSE(clima->GetPistaSeca()) << "wet from creation";
  h.Step();
  EXPECT_FALSE(clima->GetPistaSeca());
  EXPECT_TRUE(clima->GetLloviendo());
  EXPECT_TRUE(clima->GetPistaMojandose());
  EXPECT_TRUE(lluvia->activeSelf());
  EXPECT_TRUE(particulas->isPlaying());
  EXPECT_NEAR(clima->GetPorcentajePistaMojada(), 50.0f, 0.1f);
  Hasta(24.5);
  // 50 % from the store plus 24.5 s at 1 % a second.
  EXPECT_NEAR(clima->GetPorcentajePistaMojada(), 74.5f, 0.1f);
  Hasta(30.0);
  EXPECT_FLOAT_EQ(clima->GetPorcentajePistaMojada(), 75.0f);
}

TEST_F(ClimaCarreraTest, DryRaceNeverRainsAndRedrawsItsAnnouncedDrySpell) {
  // The spell is only 3 s long so that it runs out early in the test.
  Cargar({Clima::soleado, false, 0.0f, 0.0f, 3.0f, 0.0f});
  h.Step();
  EXPECT_FALSE(lluvia->activeSelf());
  Hasta(2.0);
  EXPECT_NEAR(clima->duracion_no_lluvia, 1.0f, 0.05f);
  Hasta(3.5);
  // A new spell of 200..299 whole seconds, counting down since.
  EXPECT_GT(clima->duracion_no_lluvia, 198.0f);
  EXPECT_LT(clima->duracion_no_lluvia, 300.0f);
  // The redrawn spell ends at 302 s at the latest, so this stretch also covers a second redraw.
  Hasta(600.0);
  EXPECT_FALSE(clima->GetLloviendo());
  EXPECT_TRUE(clima->GetPistaSeca());
  EXPECT_FLOAT_EQ(clima->GetPorcentajePistaMojada(), 0.0f);
  EXPECT_FLOAT_EQ(luz->intensity, kDespejado);
}

TEST_F(ClimaCarreraTest, DrySpellWaitsForTheEndOfTheRainInARainyRace) {
  // It rains from 5 s to 10 s. The spell must stay at exactly 200 until then, and at 15 s it has
  // lost 5 s.
  Cargar({Clima::lluvioso, false, 5.0f, 5.0f, 200.0f, 0.0f});
  Hasta(9.0);
  EXPECT_FLOAT_EQ(clima->duracion_no_lluvia, 200.0f) << "rain to come, then raining";
  Hasta(15.0);
  ASSERT_TRUE(clima->GetLluviaFinalizada());
  EXPECT_LT(clima->duracion_no_lluvia, 196.0f);
  EXPECT_GT(clima->duracion_no_lluvia, 194.0f);
}

TEST_F(ClimaCarreraTest, SceneLightAndSkyFollowTheWeather) {
  struct Caso {
    const char* nombre;
    Clima clima;
    bool lloviendo;
    bool cielo_lluvia;
    engine::Color ambiente;
    float intensidad;
    bool pista_seca;
  };
  const Caso casos[] = {
      {"sunny", Clima::soleado, false, false, kAmbienteDespejado, kDespejado, true},
      {"rain to come", Clima::lluvioso, false, true, kAmbienteDespejado, kNublado, true},
      {"raining", Clima::lluvioso, true, true, kAmbienteLluvia, kLluvia, false},
  };
  for (const Caso& caso : casos) {
    // Rain to come is set 100 s away so that it cannot start during the checks. The raining case
    // stores 0 % wetness and still expects a wet track: that state follows the rain, not the
    // percentage.
    Cargar({caso.clima, caso.lloviendo, caso.lloviendo ? 0.0f : 100.0f, 100.0f, 200.0f, 0.0f});
    // The light and sky are checked before the first step, so the load itself must have set them.
    EXPECT_EQ(render->ambient_light, caso.ambiente) << caso.nombre;
    EXPECT_EQ(render->skybox, caso.cielo_lluvia ? cielo_lluvia : cielo_soleado) << caso.nombre;
    EXPECT_FALSE(render->fog) << caso.nombre;
    EXPECT_FLOAT_EQ(luz->intensity, caso.intensidad) << caso.nombre;
    EXPECT_EQ(luz->shadows, engine::LightShadows::None) << caso.nombre;
    EXPECT_NEAR(luz->transform().eulerAngles().x, kAngulo, 0.01f) << caso.nombre;
    h.Step();
    EXPECT_EQ(clima->GetPistaSeca(), caso.pista_seca) << caso.nombre;
    EXPECT_EQ(lluvia->activeSelf(), caso.lloviendo) << caso.nombre;
  }
}

TEST_F(ClimaCarreraTest, SunDimsWhileItRainsAndBrightensBackAfter) {
  Cargar({Clima::lluvioso, false, 5.0f, 10.0f, 200.0f, 0.0f});
  Hasta(4.5);
  EXPECT_NEAR(luz->intensity, kNublado, 1e-4f);
  // 0.1 a second from the overcast 0.7 down to the rain's 0.45: 2.5 s, then it holds.
  Hasta(6.0);
  EXPECT_NEAR(luz->intensity, kNublado - 0.1f, 0.01f);
  Hasta(12.0);
  EXPECT_FLOAT_EQ(luz->intensity, kLluvia);
  // The rain ends at 15 s; back up to overcast by 17.5 s, and no further.
  Hasta(16.0);
  EXPECT_NEAR(luz->intensity, kLluvia + 0.1f, 0.02f);
  Hasta(25.0);
  // In a rainy race the sun returns to the overcast level, not to the clear one, even once the
  // rain is over.
  EXPECT_FLOAT_EQ(luz->intensity, kNublado);
}

TEST_F(ClimaCarreraTest, EverythingStandsStillWhileTheGameIsPaused) {
  Cargar({Clima::lluvioso, false, 2.0f, 100.0f, 200.0f, 0.0f});
  Hasta(3.0);
  ASSERT_TRUE(clima->GetLloviendo());
  h.engine().time().SetTimeScale(0.0f);
  const float duracion = clima->duracion_lluvia;
  const float intensidad = luz->intensity;
  // 3600 frames are a minute of play, three times the wait for the wet track, so a wait that
  // ignored the pause would show.
  h.Step(60 * 60);
  EXPECT_FLOAT_EQ(clima->duracion_lluvia, duracion);
  EXPECT_FLOAT_EQ(luz->intensity, intensidad);
  EXPECT_TRUE(clima->GetPistaSeca()) << "the 20 s wait runs on the game clock";
  // Time must run again before the next Hasta, which waits for the game clock to advance.
  h.engine().time().SetTimeScale(1.0f);
  // The pause began 1 s into the 20 s wait, so 19 s remain: still dry after 18 s, wet after 19.5
  // s.
  Hasta(h.engine().time().now() + 18.0);
  EXPECT_TRUE(clima->GetPistaSeca());
  Hasta(h.engine().time().now() + 1.5);
  EXPECT_FALSE(clima->GetPistaSeca());
}

// A drying started while the wetting still waits wins: the late wetting cannot turn a drying track
// wet again.
TEST_F(ClimaCarreraTest, ANewTrackChangeEndsTheOneStillPending) {
  Cargar({Clima::soleado, false, 0.0f, 0.0f, 200.0f, 0.0f});
  h.Step();
  clima->ActivarPistaMojada(20.0f);
  EXPECT_TRUE(clima->GetPistaMojandose());
  Hasta(5.0);
  // The wetting was due at 20 s and this drying is due at 35 s; the loop runs to 39 s, past both.
  clima->DesactivarPistaMojada(30.0f);
  EXPECT_FALSE(clima->GetPistaMojandose());
  for (double t = 6.0; t < 40.0; t += 1.0) {
    Hasta(t);
    ASSERT_TRUE(clima->GetPistaSeca()) << t << " s";
  }
}

}  // namespace
