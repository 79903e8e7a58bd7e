// The race preparation's weather: the forecast draw into the general store, and the forecast and
// temperature it shows (the race HUD shows the same forecast).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/Principales/ClimaCarreraPrevia.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Tests the weather forecast at two levels: the static functions that draw it, work out its
// pictures and format its texts, and then a component that does all of this while its scene loads.
// A draw takes a random generator and leaves its result in the static fields of DatosGenerales,
// where the tests read it back. Those fields and the current language outlive a test, so the
// fixture resets them. The helper here tells whether a float holds a whole number, which the drawn
// seconds and degrees must.
bool Entero(float v) { return v == std::floor(v); }

class ClimaPreviaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DatosGenerales::ReiniciarValoresEnMemoria();
    TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
  }
  // The text test switches to English, and the language is static, so Spanish is put back for the
  // tests that follow in the same process.
  void TearDown() override { TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol); }
};

TEST_F(ClimaPreviaTest, ForecastDrawStaysInItsRanges) {
  // A fixed seed repeats the same 3000 draws on each run, so the shares checked below cannot pass
  // once and fail the next time.
  engine::Random random(11);
  int lluviosas = 0, lluvia_desde_inicio = 0;
  const int sorteos = 3000;
  std::set<int> temperaturas_lluvia, temperaturas_seco, secas_lluvia, secas_seco;
  for (int i = 0; i < sorteos; ++i) {
    ClimaCarreraPrevia::SortearClimaCarrera(random);
    const float temperatura = DatosGenerales::temperatura_pista;
    const float seco = DatosGenerales::duracion_no_lluvia;
    ASSERT_TRUE(Entero(temperatura) && Entero(seco));
    if (DatosGenerales::clima == static_cast<int>(Clima::lluvioso)) {
      ++lluviosas;
      const float duracion = DatosGenerales::duracion_lluvia;
      ASSERT_TRUE(Entero(duracion) && duracion >= 120.0f && duracion <= 479.0f) << duracion;
      ASSERT_TRUE(temperatura >= 20.0f && temperatura <= 29.0f) << temperatura;
      ASSERT_TRUE(seco >= 180.0f && seco <= 239.0f) << seco;
      temperaturas_lluvia.insert(static_cast<int>(temperatura));
      secas_lluvia.insert(static_cast<int>(seco));
      // Rain from the start means a start time of 0 and a track already 50 % wet; rain to come
      // means a start between 60 and 239 s and a dry track.
      if (DatosGenerales::lloviendo) {
        ++lluvia_desde_inicio;
        ASSERT_FLOAT_EQ(DatosGenerales::tiempo_inicio_lluvia, 0.0f);
        ASSERT_FLOAT_EQ(DatosGenerales::porcentaje_pista_mojada, 50.0f);
      } else {
        const float inicio = DatosGenerales::tiempo_inicio_lluvia;
        ASSERT_TRUE(Entero(inicio) && inicio >= 60.0f && inicio <= 239.0f) << inicio;
        ASSERT_FLOAT_EQ(DatosGenerales::porcentaje_pista_mojada, 0.0f);
      }
    } else {
      ASSERT_EQ(DatosGenerales::clima, static_cast<int>(Clima::soleado));
      ASSERT_FALSE(DatosGenerales::lloviendo);
      ASSERT_TRUE(temperatura >= 25.0f && temperatura <= 39.0f) << temperatura;
      ASSERT_TRUE(seco >= 200.0f && seco <= 299.0f) << seco;
      ASSERT_FLOAT_EQ(DatosGenerales::porcentaje_pista_mojada, 0.0f);
      temperaturas_seco.insert(static_cast<int>(temperatura));
      secas_seco.insert(static_cast<int>(seco));
    }
  }
  // One race in three is rainy; half of those rain from the start.
  EXPECT_NEAR(static_cast<double>(lluviosas) / sorteos, 1.0 / 3.0, 0.03);
  // The share is taken among rainy races, about 1000 of the 3000 draws, so its tolerance is wider
  // than the one above.
  EXPECT_NEAR(static_cast<double>(lluvia_desde_inicio) / lluviosas, 0.5, 0.05);
  // Both ends of the small ranges come up: upper bounds are excluded, lower ones included.
  EXPECT_EQ(*temperaturas_lluvia.begin(), 20);
  // A std::set is sorted, so begin is the lowest value drawn and rbegin the highest. The widest
  // range has 100 values and gets about 2000 draws, enough for both ends to turn up.
  EXPECT_EQ(*temperaturas_lluvia.rbegin(), 29);
  EXPECT_EQ(*temperaturas_seco.begin(), 25);
  EXPECT_EQ(*temperaturas_seco.rbegin(), 39);
  EXPECT_EQ(*secas_lluvia.begin(), 180);
  EXPECT_EQ(*secas_lluvia.rbegin(), 239);
  EXPECT_EQ(*secas_seco.begin(), 200);
  EXPECT_EQ(*secas_seco.rbegin(), 299);
}

TEST_F(ClimaPreviaTest, DryDrawLeavesTheRainValuesItDoesNotDraw) {
  // Find a seed whose first draw is a dry race.
  for (std::uint64_t semilla = 1;; ++semilla) {
    engine::Random random(semilla);
    // Repeats the first number the draw takes: 0, 1 or 2, with 2 meaning rain. If the draw took
    // another number first, this probe would no longer pick out dry seeds.
    if (random.Range(0, 3) == 2) continue;
    // Marker values: the first two must survive a dry draw, while the wet percentage must be
    // cleared.
    DatosGenerales::tiempo_inicio_lluvia = 77.0f;
    DatosGenerales::duracion_lluvia = 333.0f;
    DatosGenerales::porcentaje_pista_mojada = 50.0f;
    // A second generator with the same seed is needed because the probe has already used up the
    // first number of the other one.
    engine::Random sorteo(semilla);
    ClimaCarreraPrevia::SortearClimaCarrera(sorteo);
    EXPECT_EQ(DatosGenerales::clima, static_cast<int>(Clima::soleado));
    EXPECT_FLOAT_EQ(DatosGenerales::tiempo_inicio_lluvia, 77.0f);
    EXPECT_FLOAT_EQ(DatosGenerales::duracion_lluvia, 333.0f);
    // A wet track left over from an earlier race must not show at the start of a dry one.
    EXPECT_FLOAT_EQ(DatosGenerales::porcentaje_pista_mojada, 0.0f);
    break;
  }
}

TEST_F(ClimaPreviaTest, ForecastPicturesAndAnnouncedMinutesByState) {
  // The three floats are in seconds; actual and previsto are indices into the weather pictures.
  struct Caso {
    const char* nombre;
    Clima clima;
    bool lloviendo, lluvia_finalizada;
    float inicio, duracion, seco;
    int actual, previsto, minutos;
  };
  // Twelve seconds count as one announced minute, cut to a whole number: 59 s gives 4 and 200 s
  // gives 16. The seconds come from the start time before the rain, from the rain's duration while
  // it falls, and from the dry spell otherwise. Cutting goes towards zero, so -0.01 s still gives
  // 0 and not -1.
  const Caso casos[] = {
      {"rain to come in 120 s", Clima::lluvioso, false, false, 120.0f, 300.0f, 200.0f, 1, 2, 10},
      {"raining for 59 s more", Clima::lluvioso, true, false, 0.0f, 59.0f, 200.0f, 2, 1, 4},
      {"rain over, dry 200 s", Clima::lluvioso, false, true, 0.0f, 0.0f, 200.0f, 1, 1, 16},
      {"dry race, 200 s", Clima::soleado, false, false, 77.0f, 88.0f, 200.0f, 0, 0, 16},
      {"dry race, 11 s", Clima::soleado, false, false, 0.0f, 0.0f, 11.0f, 0, 0, 0},
      {"countdown a frame past 0", Clima::lluvioso, false, false, -0.01f, 100.0f, 200.0f, 1, 2, 0},
  };
  for (const Caso& caso : casos) {
    const auto p = ClimaCarreraPrevia::CalcularPrevisionTiempo(caso.clima, caso.lloviendo, caso.lluvia_finalizada,
                                                               caso.inicio, caso.duracion, caso.seco);
    ASSERT_TRUE(p.has_value()) << caso.nombre;
    EXPECT_EQ(p->indice_tiempo_actual, caso.actual) << caso.nombre;
    EXPECT_EQ(p->indice_tiempo_previsto, caso.previsto) << caso.nombre;
    EXPECT_EQ(p->minutos, caso.minutos) << caso.nombre;
  }
  // A weather value with no forecast gives an empty result, so callers must check it before they
  // read the indices.
  EXPECT_FALSE(ClimaCarreraPrevia::CalcularPrevisionTiempo(static_cast<Clima>(5), true, false, 1, 1, 1).has_value());
}

TEST_F(ClimaPreviaTest, ForecastAndTemperatureTextsInBothLanguages) {
  EXPECT_EQ(ClimaCarreraPrevia::TextoMinutosPrevision(10), "En 10 min");
  EXPECT_EQ(ClimaCarreraPrevia::TextoTemperaturaPista(27.0f), "Temperatura pista 27º C");
  // The next calls already answer in English, so the language is read at each call.
  TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_ingles);
  EXPECT_EQ(ClimaCarreraPrevia::TextoMinutosPrevision(16), "In 16 min");
  EXPECT_EQ(ClimaCarreraPrevia::TextoTemperaturaPista(35.0f), "Track temperature 35º C");
}

// The race-preparation screen: draws at creation and shows what it drew.
class ClimaPreviaEscenaTest : public ClimaPreviaTest {
 protected:
  // Builds a new harness for the seed and loads the scene in it. The previous harness is destroyed
  // by the assignment, so pointers taken from an earlier load must not be used after this call.
  void Cargar(std::uint64_t semilla) {
    testing_support::Harness::Options opciones;
    opciones.seed = semilla;
    h = std::make_unique<testing_support::Harness>(opciones);
    h->engine().scenes().Register("EscenaPreparacion", [this](engine::Scene& escena) {
      previa = &escena.CreateObject("ClimaCarreraPrevia").AddComponent<ClimaCarreraPrevia>();
      // The labels and images are attached after the component has been added, so it can show its
      // forecast only once this builder has finished.
      previa->guitext_temperatura_pista = &escena.CreateObject("Temperatura").AddComponent<engine::ui::Label>();
      previa->guitext_tiempo_actual = &escena.CreateObject("TiempoActual").AddComponent<engine::ui::Label>();
      previa->guitext_tiempo_previsto = &escena.CreateObject("TiempoPrevisto").AddComponent<engine::ui::Label>();
      previa->icono_tiempo_actual = &escena.CreateObject("IconoActual").AddComponent<engine::ui::Image>();
      previa->icono_tiempo_previsto = &escena.CreateObject("IconoPrevisto").AddComponent<engine::ui::Image>();
      // Each slot gets its own sprite, so comparing pointers shows which index was chosen.
      for (auto& imagen : previa->array_texturas_tiempo_meteorologico) imagen = std::make_shared<engine::Sprite>();
    });
    ASSERT_TRUE(h->Load("EscenaPreparacion"));
  }
  std::unique_ptr<testing_support::Harness> h;
  ClimaCarreraPrevia* previa = nullptr;
};

TEST_F(ClimaPreviaEscenaTest, ShowsTheWeatherItDrewAtCreation) {
  bool vista_lluvia = false, vista_seco = false;
  for (std::uint64_t semilla = 1; semilla <= 20; ++semilla) {
    Cargar(semilla);
    const bool lluvioso = DatosGenerales::clima == static_cast<int>(Clima::lluvioso);
    (lluvioso ? vista_lluvia : vista_seco) = true;
    // The expected forecast is worked out again from the store the component has just filled; the
    // rain cannot be over before the race, hence the fixed false.
    const auto p = ClimaCarreraPrevia::CalcularPrevisionTiempo(
        static_cast<Clima>(DatosGenerales::clima), DatosGenerales::lloviendo, false,
        DatosGenerales::tiempo_inicio_lluvia, DatosGenerales::duracion_lluvia, DatosGenerales::duracion_no_lluvia);
    ASSERT_TRUE(p.has_value());
    const auto& imagenes = previa->array_texturas_tiempo_meteorologico;
    EXPECT_EQ(previa->icono_tiempo_actual->sprite, imagenes[static_cast<std::size_t>(p->indice_tiempo_actual)]);
    EXPECT_EQ(previa->icono_tiempo_previsto->sprite, imagenes[static_cast<std::size_t>(p->indice_tiempo_previsto)]);
    EXPECT_EQ(previa->guitext_tiempo_previsto->text(), ClimaCarreraPrevia::TextoMinutosPrevision(p->minutos));
    EXPECT_EQ(previa->guitext_tiempo_actual->text(), "Condiciones\nactuales");
    EXPECT_EQ(previa->guitext_temperatura_pista->text(),
              ClimaCarreraPrevia::TextoTemperaturaPista(DatosGenerales::temperatura_pista));
    // A rainy race shows overcast now and rain to come, or rain now.
    if (lluvioso) {
      EXPECT_NE(p->indice_tiempo_actual, ClimaCarreraPrevia::indice_imagen_despejado);
    }
  }
  EXPECT_TRUE(vista_lluvia && vista_seco) << "twenty seeds give both kinds of race";
}

TEST_F(ClimaPreviaEscenaTest, UnknownWeatherLeavesTheForecastAsItWas) {
  Cargar(3);
  const auto actual = previa->icono_tiempo_actual->sprite;
  const std::string texto = previa->guitext_tiempo_previsto->text();
  // 500 s would read as 41 minutes, more than the 39 that the longest drawn time of 479 s can
  // give, so a text that was wrongly updated would differ.
  previa->ActualizarHUDPrevisionTiempoCarrera(static_cast<Clima>(9), true, false, 500.0f, 500.0f, 500.0f);
  EXPECT_EQ(previa->icono_tiempo_actual->sprite, actual);
  EXPECT_EQ(previa->guitext_tiempo_previsto->text(), texto);
}

}  // namespace
