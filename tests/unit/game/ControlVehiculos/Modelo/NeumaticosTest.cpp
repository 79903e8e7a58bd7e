// Tyre wear: the base rate by compound, style and track; the class, setup, driver, training and
// per-car terms; the wear of each frame while the race runs, and when it does not; fitting a set.

#include <gtest/gtest.h>

#include "game/TextosJuego/TextoJuego.hpp"
#include "tests/unit/game/ControlVehiculos/Modelo/FixtureModelo.hpp"

namespace modelo_test {
namespace {

// Styles and compounds go to the wear functions as integers, so the tables can mix these names
// with bare indices and with values outside the enums.
constexpr int kConservador = static_cast<int>(TipoConduccion::conservador);
constexpr int kEquilibrado = static_cast<int>(TipoConduccion::equilibrado);
constexpr int kApretar = static_cast<int>(TipoConduccion::apretar);
constexpr int kMedios = static_cast<int>(TipoNeumatico::medios);
constexpr int kDuros = static_cast<int>(TipoNeumatico::duros);
constexpr int kIntermedios = static_cast<int>(TipoNeumatico::lluvia_intermedios);
constexpr int kExtrema = static_cast<int>(TipoNeumatico::lluvia_extrema);

// The rate is a compound base plus 0.1 for each style step above conservative. Compounds 0 to 3
// wear the same on both tracks, while a dry track adds 0.5 to intermediates and 1.0 to the extreme
// set: pushing on the latter gives 1.2 + 0.2 = 1.4 wet and 2.4 dry. The dry extra is added apart
// from the style base, which is why an unknown style still yields 1.0 or 0.5 there.
TEST(DesgasteBase, ByCompoundStyleAndTrack) {
  struct Caso {
    int neumatico;
    int conduccion;
    float seca;
    float mojada;
  };
  const Caso casos[] = {
      {0, kConservador, 1.8f, 1.8f},
      {0, kEquilibrado, 1.9f, 1.9f},
      {0, kApretar, 2.0f, 2.0f},
      {1, kConservador, 1.6f, 1.6f},
      {1, kApretar, 1.8f, 1.8f},
      {kMedios, kEquilibrado, 1.5f, 1.5f},
      {kDuros, kConservador, 1.2f, 1.2f},
      {kDuros, kApretar, 1.4f, 1.4f},
      // Rain compounds overheat on a dry track.
      {kIntermedios, kConservador, 1.7f, 1.2f},
      {kIntermedios, kApretar, 1.9f, 1.4f},
      {kExtrema, kEquilibrado, 2.3f, 1.3f},
      {kExtrema, kApretar, 2.4f, 1.4f},
      // An unknown style has no base, yet a rain compound keeps its dry-track extra.
      {kMedios, 3, 0.0f, 0.0f},
      {kExtrema, -1, 1.0f, 0.0f},
      {kIntermedios, 3, 0.5f, 0.0f},
      // An unknown compound wears nothing.
      {6, kEquilibrado, 0.0f, 0.0f},
  };
  for (const Caso& c : casos) {
    EXPECT_NEAR(Neumaticos::DesgasteBase(c.neumatico, c.conduccion, true), c.seca, 1e-5f)
        << "compound " << c.neumatico << ", style " << c.conduccion << ", dry";
    EXPECT_NEAR(Neumaticos::DesgasteBase(c.neumatico, c.conduccion, false), c.mojada, 1e-5f)
        << "compound " << c.neumatico << ", style " << c.conduccion << ", wet";
  }
}

class NeumaticosTest : public FixtureModelo {
 protected:
  // A set on a car with no per-car offset, recomputed.
  float Tasa(Neumaticos& n, int neumatico) {
    // Each car draws a random offset, so it is cleared to make the expected rates exact; the car
    // keeps the zero afterwards. Recomputing has to come after fitting, since fitting alone leaves
    // the old rate in place.
    n.modificador_carrera_desgaste = 0.0f;
    n.SetNeumaticosMontados(neumatico);
    n.RecalcularParametrosNeumaticos();
    return n.desgaste_neumaticos;
  }
};

// The terms are summed first and training halves the total. Driver skill takes off a thousandth
// per point, so 100 lowers the rate by 0.1. The last row runs 1.2 + 0.2 - 0.15 - 0.05 + 0.1 = 1.3,
// halved to 0.65.
TEST_F(NeumaticosTest, TheUserRateAddsClassSetupDriverAndOffsetAndTrainingHalvesIt) {
  struct Caso {
    const char* caso;
    int modo;
    int clase;
    int habilidad_desgaste;
    float modificador_ajustes;
    float offset;
    int neumatico;
    int conduccion;
    float esperada;
  };
  const Caso casos[] = {
      {"medium, balanced, standard, neutral", carrera_test::kModoCarrera, 0, 0, 0.0f, 0.0f, kMedios, kEquilibrado,
       1.5f},
      {"the same in training", carrera_test::kModoEntrenamiento, 0, 0, 0.0f, 0.0f, kMedios, kEquilibrado, 0.75f},
      {"high speed class", carrera_test::kModoCarrera, 2, 0, 0.0f, 0.0f, kMedios, kEquilibrado, 1.7f},
      {"endurance class adds nothing", carrera_test::kModoCarrera, 1, 0, 0.0f, 0.0f, kMedios, kEquilibrado, 1.5f},
      {"setup wear", carrera_test::kModoCarrera, 0, 0, 0.36f, 0.0f, kMedios, kEquilibrado, 1.86f},
      {"a driver good with tyres", carrera_test::kModoCarrera, 0, 100, 0.0f, 0.0f, kMedios, kEquilibrado, 1.4f},
      {"the per-car offset", carrera_test::kModoCarrera, 0, 0, 0.0f, -0.1f, kDuros, kApretar, 1.3f},
      {"all together in training", carrera_test::kModoEntrenamiento, 2, 50, -0.15f, 0.1f, kDuros, kConservador,
       (1.2f + 0.2f - 0.15f - 0.05f + 0.1f) * 0.5f},
  };
  for (const Caso& c : casos) {
    // Skill is written for each row, zero included, so the 100 of one row cannot carry over into
    // the next. The scene is then loaded afresh because mode and class change between rows.
    DatosPilotos::SetValorHabilidadPilotos(Neumaticos::habilidad_desgaste_neumaticos,
                                           DatosPilotos::GetPilotoContratado(), c.habilidad_desgaste);
    CargarCarreraModelo(c.modo, c.clase);
    h.Step();
    Neumaticos& n = neumaticos(0);
    ASSERT_TRUE(n.es_player) << c.caso;
    coche(0).modificador_desgaste_neumaticos = c.modificador_ajustes;
    DatosGenerales::conduccion_seleccionada = c.conduccion;  // refreshed from the store at each recomputation
    // Replaces the random draw with the row's offset; otherwise the result could be up to 0.1 away
    // from the expected rate.
    n.modificador_carrera_desgaste = c.offset;
    n.SetNeumaticosMontados(c.neumatico);
    n.RecalcularParametrosNeumaticos();
    EXPECT_NEAR(n.desgaste_neumaticos, c.esperada, 1e-5f) << c.caso;
    EXPECT_EQ(n.conduccion_seleccionada, c.conduccion) << c.caso;
  }
}

TEST_F(NeumaticosTest, AComputerCarWearsAsTheUserCarIsSetUpButWithoutTheClassExtra) {
  CargarCarreraModelo(carrera_test::kModoCarrera, 2);
  h.Step();
  // Set on the user's car only, yet the computer car's expected rate below includes it: the setup
  // term is shared, while the class extra is not.
  coche(0).modificador_desgaste_neumaticos = 0.2f;
  DatosGenerales::conduccion_seleccionada = kEquilibrado;
  Neumaticos& ia = neumaticos(5);
  ASSERT_FALSE(ia.es_player);
  ia.conduccion_seleccionada = kEquilibrado;
  EXPECT_NEAR(Tasa(ia, kMedios), 1.5f + 0.2f, 1e-5f);
  // The user's identical set wears 0.2 faster on a HIGH SPEED race.
  EXPECT_NEAR(Tasa(neumaticos(0), kMedios) - Tasa(ia, kMedios), 0.2f, 1e-5f);
  // A computer car keeps the style its controller drew, whatever the user drives.
  DatosGenerales::conduccion_seleccionada = kApretar;
  // Still 1.5 + 0.2. Had the car followed the user's switch to pushing, the rate would be 1.8.
  EXPECT_NEAR(Tasa(ia, kMedios), 1.7f, 1e-5f);
  EXPECT_EQ(ia.conduccion_seleccionada, coche(5).GetConduccionSeleccionadaIA());
}

// The offsets are read straight after the load, with no frame run, so they have to be drawn by
// then. The starting minimum of 1 and maximum of -1 lie outside the allowed range, so the first
// car replaces both.
TEST_F(NeumaticosTest, EveryCarDrawsItsOwnOffsetOnce) {
  CargarCarreraModelo(carrera_test::kModoCarrera);
  float minimo = 1.0f;
  float maximo = -1.0f;
  for (int i = 0; i < InstanciadorPlayers::numero_coches; ++i) {
    const float offset = neumaticos(i).modificador_carrera_desgaste;
    EXPECT_GE(offset, -0.1f);
    EXPECT_LE(offset, 0.1f);
    minimo = std::min(minimo, offset);
    maximo = std::max(maximo, offset);
  }
  EXPECT_GT(maximo - minimo, 0.01f) << "twenty cars do not share one offset";
  const float antes = neumaticos(3).modificador_carrera_desgaste;
  // Recomputing reads the stored offset and must not draw again, or a car's wear would change at
  // each tyre fitting.
  neumaticos(3).RecalcularParametrosNeumaticos();
  EXPECT_EQ(neumaticos(3).modificador_carrera_desgaste, antes);
}

// The track matters only at the moment of recomputation. The extreme set, pushed, gets 2.4 when
// computed dry and 1.4 when computed wet, and neither a change of track nor 30 further frames
// moves the stored rate.
TEST_F(NeumaticosTest, ARainSetKeepsTheRateOfTheTrackItWasFittedOn) {
  CargarCarreraModelo(carrera_test::kModoCarrera);
  h.Step();
  coche(0).modificador_desgaste_neumaticos = 0.0f;  // a neutral setup
  DatosGenerales::conduccion_seleccionada = kApretar;
  Neumaticos& n = neumaticos(0);
  EXPECT_NEAR(Tasa(n, kExtrema), 2.4f, 1e-5f) << "fitted on a dry track";
  clima().PistaSeca(false);
  EXPECT_NEAR(n.desgaste_neumaticos, 2.4f, 1e-5f) << "the track got wet: no recomputation yet";
  EXPECT_NEAR(Tasa(n, kExtrema), 1.4f, 1e-5f) << "fitted on a wet track";
  clima().PistaSeca(true);
  h.Step(30);
  EXPECT_NEAR(n.desgaste_neumaticos, 1.4f, 1e-5f) << "the track dried later";
}

TEST_F(NeumaticosTest, TyresWearOnlyWhileTheRaceRunsAndTheCarIsNotInItsBox) {
  CargarCarreraModelo(carrera_test::kModoCarrera);
  h.RunSeconds(3.0f);
  // Checks computer cars as well as the user's, since each carries its own tyre component.
  for (int i = 0; i < InstanciadorPlayers::numero_coches; ++i) {
    EXPECT_EQ(neumaticos(i).GetEstadoNeumaticos(), 100.0f) << "car " << i << " before the start";
  }
  HastaLaSalida();

  Neumaticos& n = neumaticos(0);
  // Rate and condition are both sampled at the start, so the expected loss covers just the ten
  // seconds that follow; a rate of 1.5 would cost 3 points.
  const float tasa = n.desgaste_neumaticos;
  const float estado_salida = n.GetEstadoNeumaticos();
  constexpr float kSegundos = 10.0f;
  h.RunSeconds(kSegundos);
  // Percent points per 5 s: a rate of 1.5 costs 0.3 points a second.
  EXPECT_NEAR(estado_salida - n.GetEstadoNeumaticos(), tasa * kSegundos * 0.2f, 0.01f);

  coche(0).en_parada = true;
  const float en_box = n.GetEstadoNeumaticos();
  h.RunSeconds(2.0f);
  EXPECT_EQ(n.GetEstadoNeumaticos(), en_box) << "standing in the box";
  // The box flag is cleared before time is stopped, so in the next check only the pause can be
  // holding the wear. No frame runs in between, which keeps en_box valid as the reference.
  coche(0).en_parada = false;

  h.engine().time().SetTimeScale(0.0f);
  h.Step(30);
  EXPECT_EQ(n.GetEstadoNeumaticos(), en_box) << "the game is paused";
  h.engine().time().SetTimeScale(1.0f);
  h.Step();
  EXPECT_LT(n.GetEstadoNeumaticos(), en_box);
}

// The rate used for wear stays within 0.2..10. The getter applies both limits to whatever is
// stored, and a running frame also writes the lower one back to the field.
TEST_F(NeumaticosTest, ARateBelowTheLowestWearsAtTheLowestAndConditionStopsAtZero) {
  CargarCarreraModelo(carrera_test::kModoCarrera);
  HastaLaSalida();
  Neumaticos& n = neumaticos(0);
  n.desgaste_neumaticos = 0.05f;
  EXPECT_FLOAT_EQ(n.GetCoeficienteDesgasteNeumaticos(), 0.2f);
  const float antes = n.GetEstadoNeumaticos();
  h.Step();
  EXPECT_FLOAT_EQ(n.desgaste_neumaticos, 0.2f) << "raised in the first frame of running";
  // The loss of this single frame already uses the raised rate of 0.2, not the 0.05 that was
  // stored before it.
  EXPECT_NEAR(antes - n.GetEstadoNeumaticos(), 0.2f * h.engine().time().delta() * 0.2f, 1e-5f);

  n.desgaste_neumaticos = 12.0f;
  EXPECT_FLOAT_EQ(n.GetCoeficienteDesgasteNeumaticos(), 10.0f);
  // Leaves far less than one call of Desgastar removes, so the subtraction would go below zero;
  // the second call shows that the condition then stays there.
  n.estado_neumaticos = 0.01f;
  n.Desgastar(10.0f);
  EXPECT_EQ(n.GetEstadoNeumaticos(), 0.0f);
  n.Desgastar(10.0f);
  EXPECT_EQ(n.GetEstadoNeumaticos(), 0.0f);
  n.RestaurarEstadoNeumaticos();
  EXPECT_EQ(n.GetEstadoNeumaticos(), 100.0f);
}

TEST_F(NeumaticosTest, FittingASetTakesOnlyTheSixCompounds) {
  CargarCarreraModelo(carrera_test::kModoCarrera);
  h.Step();
  Neumaticos& n = neumaticos(0);
  // An arbitrary worn value, different from the 100 of a fresh set, so that a hidden restore would
  // show.
  n.estado_neumaticos = 42.0f;
  n.SetNeumaticosMontados(kDuros);
  const float tasa = n.desgaste_neumaticos;
  EXPECT_EQ(n.GetNeumaticosMontados(), TipoNeumatico::duros);
  EXPECT_EQ(n.GetEstadoNeumaticos(), 42.0f) << "fitting does not restore the condition";
  EXPECT_EQ(n.desgaste_neumaticos, tasa) << "nor recompute the rate";
  // 6 is the first index past the six compounds and -1 the first below them. A rejected index
  // leaves the fitted set as it was, instead of falling back to a default.
  for (int fuera : {6, -1, 100}) {
    n.SetNeumaticosMontados(fuera);
    EXPECT_EQ(n.GetNeumaticosMontados(), TipoNeumatico::duros) << fuera;
  }
  n.SetNeumaticosMontados(kExtrema);
  EXPECT_EQ(n.GetNeumaticosMontados(), TipoNeumatico::lluvia_extrema);
  EXPECT_EQ(n.GetNombreNeumaticos(), TextoJuego::GetNombreNeumaticoSeleccionado(kExtrema));
  // The equality above would also hold if both names were empty, so this makes sure there is a
  // real text to show.
  EXPECT_FALSE(n.GetNombreNeumaticos().empty());
}

}  // namespace
}  // namespace modelo_test
