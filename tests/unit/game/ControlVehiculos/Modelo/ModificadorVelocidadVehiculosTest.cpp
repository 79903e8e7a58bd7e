// The target speed of a car (its clamps, the worn-tyre, empty-tank, maintenance, style and
// compound-against-track terms), the state of the track it reads from the race weather, and the
// computer cars' catch-up term at each difficulty.

#include <gtest/gtest.h>

#include "tests/unit/game/ControlVehiculos/Modelo/FixtureModelo.hpp"

namespace modelo_test {
namespace {

using M = ModificadorVelocidadVehiculos;

// The model takes style and compound as plain integers, which also lets the tables pass values
// outside the enums, such as style 7 or compound -1.
constexpr int kConservador = static_cast<int>(TipoConduccion::conservador);
constexpr int kEquilibrado = static_cast<int>(TipoConduccion::equilibrado);
constexpr int kApretar = static_cast<int>(TipoConduccion::apretar);
constexpr int kSuperBlandos = static_cast<int>(TipoNeumatico::super_blandos);
constexpr int kMedios = static_cast<int>(TipoNeumatico::medios);
constexpr int kDuros = static_cast<int>(TipoNeumatico::duros);
constexpr bool kSeca = true;
constexpr bool kMojada = false;

// One row of the speed table. The fields from base to pista_seca stand in the argument order of
// CalcularVelocidadVehiculo, and rows are filled by position, so reordering fields or parameters
// means reordering each row too.
struct CasoVelocidad {
  const char* caso;
  float base;
  bool fallo_motor;
  int conduccion;
  int neumatico;
  float reduccion_mantenimiento;
  float estado_neumaticos;
  float gasolina;
  bool pista_seca;
  float esperada;
};

// Terms add to the base before the limits apply: 70 on medium tyres gives 70 - 2 = 68 dry and 70 -
// 12 = 58 wet. Worn tyres cost 5 below 20 % and 10 in total below 5 %, both strict comparisons,
// while the tank penalty already applies at exactly 2 %. In the worst row style, compound and
// tyres alone bring 70 down to 41, so the floor of 50 decides. A failed engine gives 50 whatever
// the other terms are.
TEST(VelocidadObjetivo, FollowsTheTermsAndStaysWithinFiftyAndEighty) {
  const CasoVelocidad casos[] = {
      {"medium tyres, balanced, dry", 70.0f, false, kEquilibrado, kMedios, 0.0f, 100.0f, 100.0f, kSeca, 68.0f},
      {"medium tyres, balanced, wet", 70.0f, false, kEquilibrado, kMedios, 0.0f, 100.0f, 100.0f, kMojada, 58.0f},
      {"pushing gains one", 70.0f, false, kApretar, kMedios, 0.0f, 100.0f, 100.0f, kSeca, 69.0f},
      {"conservative loses one", 70.0f, false, kConservador, kMedios, 0.0f, 100.0f, 100.0f, kSeca, 67.0f},
      {"an unknown style counts nothing", 70.0f, false, 7, kMedios, 0.0f, 100.0f, 100.0f, kSeca, 68.0f},
      {"maintenance penalty", 70.0f, false, kEquilibrado, kMedios, 0.5f, 100.0f, 100.0f, kSeca, 67.5f},
      {"tyres at exactly 20 %: no penalty", 70.0f, false, kEquilibrado, kMedios, 0.0f, 20.0f, 100.0f, kSeca, 68.0f},
      {"tyres just below 20 %", 70.0f, false, kEquilibrado, kMedios, 0.0f, 19.99f, 100.0f, kSeca, 63.0f},
      {"tyres at exactly 5 %", 70.0f, false, kEquilibrado, kMedios, 0.0f, 5.0f, 100.0f, kSeca, 63.0f},
      {"tyres just below 5 %", 70.0f, false, kEquilibrado, kMedios, 0.0f, 4.99f, 100.0f, kSeca, 58.0f},
      {"tank at exactly 2 %", 100.0f, false, kEquilibrado, kSuperBlandos, 0.0f, 100.0f, 2.0f, kSeca, 70.0f},
      {"tank just above 2 %", 100.0f, false, kEquilibrado, kSuperBlandos, 0.0f, 100.0f, 2.01f, kSeca, 80.0f},
      {"everything bad together still runs at 50", 70.0f, false, kConservador, kDuros, 5.0f, 0.0f, 1.0f, kMojada,
       50.0f},
      {"a strong base tops out at 80", 85.0f, false, kApretar, kSuperBlandos, 0.0f, 100.0f, 100.0f, kSeca, 80.0f},
      {"exactly 80", 79.0f, false, kApretar, kSuperBlandos, 0.0f, 100.0f, 100.0f, kSeca, 80.0f},
      {"failed engine on a strong car", 90.0f, true, kApretar, kSuperBlandos, 0.0f, 100.0f, 100.0f, kSeca, 50.0f},
      {"failed engine on a ruined car", 40.0f, true, kConservador, kDuros, 5.0f, 0.0f, 1.0f, kMojada, 50.0f},
  };
  for (const CasoVelocidad& c : casos) {
    EXPECT_FLOAT_EQ(
        M::CalcularVelocidadVehiculo(c.base, c.fallo_motor, c.conduccion, c.neumatico, c.reduccion_mantenimiento,
                                     c.estado_neumaticos, c.gasolina, c.pista_seca),
        c.esperada)
        << c.caso;
  }
}

// Compounds 0 to 3 lose their own index on a dry track and ten more on a wet one. Compounds 4 and
// 5 lose 20 dry and 3 wet, and an index outside 0..5 changes nothing. The lowest result is 75 - 20
// = 55, still clear of the floor.
TEST(VelocidadObjetivo, CompoundAgainstTheTrack) {
  // A base that no compound pushes out of 50..80, so each term shows in full.
  constexpr float kBase = 75.0f;
  // seca and mojada are differences from kBase, not speeds; the loop adds the base back before
  // comparing.
  struct Caso {
    int neumatico;
    float seca;
    float mojada;
  };
  const Caso casos[] = {
      {0, 0.0f, -10.0f},  {1, -1.0f, -11.0f}, {2, -2.0f, -12.0f}, {3, -3.0f, -13.0f},
      {4, -20.0f, -3.0f}, {5, -20.0f, -3.0f}, {6, 0.0f, 0.0f},    {-1, 0.0f, 0.0f},
  };
  for (const Caso& c : casos) {
    EXPECT_FLOAT_EQ(M::CalcularVelocidadVehiculo(kBase, false, kEquilibrado, c.neumatico, 0.0f, 100.0f, 100.0f, kSeca),
                    kBase + c.seca)
        << "compound " << c.neumatico << " on a dry track";
    EXPECT_FLOAT_EQ(
        M::CalcularVelocidadVehiculo(kBase, false, kEquilibrado, c.neumatico, 0.0f, 100.0f, 100.0f, kMojada),
        kBase + c.mojada)
        << "compound " << c.neumatico << " on a wet track";
  }
}

// The term is the node gap times a factor. Behind the user a car gains 0.4, 0.5 or 0.6 per node
// for difficulties 0, 1 and 2, up to 3; ahead of the user it loses 0.3, 0.2 or 0.1 per node, down
// to -2. Three nodes ahead at difficulty 0 gives 3 * -0.3 = -0.9, and 30 nodes ahead at difficulty
// 2 would give -3, so it is cut to -2.
TEST(ModificadorVelocidadIAEnCarrera, GrowsWithTheGapAndDependsOnTheDifficulty) {
  struct Caso {
    int player;
    int ia;
    int dificultad;
    float esperado;
  };
  const Caso casos[] = {
      // The user 5 nodes ahead: pushed on, more so the harder the game.
      {6, 1, 0, 2.0f},
      {6, 1, 1, 2.5f},
      {6, 1, 2, 3.0f},
      {11, 1, 2, 3.0f},  // 6.0, clamped
      {1, 1, 0, 0.0f},
      {1, 1, 2, 0.0f},
      // The car 5 nodes ahead of the user: held back, less so the harder the game.
      {1, 6, 0, -1.5f},
      {1, 6, 1, -1.0f},
      {1, 6, 2, -0.5f},
      {1, 4, 0, -0.9f},
      // 30 nodes ahead: clamped at every difficulty.
      {1, 31, 0, -2.0f},
      {1, 31, 1, -2.0f},
      {1, 31, 2, -2.0f},
      // A difficulty outside the three: held back as the professional one, never pushed on.
      {1, 6, 7, -0.5f},
      {6, 1, 7, 0.0f},
      {6, 1, -1, 0.0f},
  };
  for (const Caso& c : casos) {
    EXPECT_NEAR(M::ModificadorVelocidadIAEnCarrera(c.player, c.ia, c.dificultad), c.esperado, 1e-5f)
        << "user " << c.player << ", car " << c.ia << ", difficulty " << c.dificultad;
  }
}

// Adds nothing to the fixture; it gives these tests their own suite name while the pure
// calculations above run without loading a race.
class ModificadorVelocidadEnCarreraTest : public FixtureModelo {};

TEST_F(ModificadorVelocidadEnCarreraTest, TheTargetFollowsTheTrackAsTheRaceWeatherHasIt) {
  CargarCarreraModelo(carrera_test::kModoEntrenamiento);
  h.Step();
  EXPECT_EQ(modelo().script_clima_carrera, &clima()) << "the weather is found beside the model";
  // Takes no track argument: the model has to look the state up at each call. That is why the same
  // call moves between 68 and 58 with no frame run in between.
  auto objetivo = [this] {
    return modelo().EstablecerVelocidadVehiculo(70.0f, false, kEquilibrado, kMedios, 0.0f, 100.0f, 100.0f);
  };
  EXPECT_FLOAT_EQ(objetivo(), 68.0f);
  clima().PistaSeca(false);
  EXPECT_FLOAT_EQ(objetivo(), 58.0f);
  EXPECT_FALSE(M::PistaSecaCarrera()) << "the cars' components read the same state";
  clima().PistaSeca(true);
  EXPECT_FLOAT_EQ(objetivo(), 68.0f);

  // Without race weather the model keeps its own state.
  modelo().script_clima_carrera = nullptr;
  // The weather was left dry above, so 58 can only come from the model's own field once the link
  // is null.
  modelo().pista_seca_sin_clima = false;
  EXPECT_FLOAT_EQ(objetivo(), 58.0f);
}

TEST_F(ModificadorVelocidadEnCarreraTest, ARaceThatStartsInTheRainIsWetFromTheFirstFrame) {
  // Both values are set before the load because the race has to be wet from its first frame;
  // setting them afterwards would test a change of weather instead.
  DatosGenerales::clima = static_cast<int>(Clima::lluvioso);
  DatosGenerales::lloviendo = true;
  CargarCarreraModelo(carrera_test::kModoEntrenamiento);
  h.Step();
  EXPECT_FLOAT_EQ(modelo().EstablecerVelocidadVehiculo(70.0f, false, kEquilibrado, kMedios, 0.0f, 100.0f, 100.0f),
                  58.0f);
}

}  // namespace
}  // namespace modelo_test
