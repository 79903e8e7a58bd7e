// The statistics store: the speed milestone and the wins-in-one-championship rule, per class.

#include <initializer_list>
#include <ostream>
#include <vector>

#include "tests/unit/game/Principales/DatosPersistentes/FixtureAlmacenes.hpp"

namespace {

using almacenes_test::FixtureAlmacenes;
using DatosEstadisticosTest = FixtureAlmacenes;

// The class that the parameterised cases write to. The milestone test also reads class 0, to see
// that it was left alone.
constexpr int clase = 1;

struct CasoHito {
  float record;                    // mph
  std::vector<int> desbloqueados;  // speed achievements already unlocked
  int guardado;                    // milestone stored; 0: none stored
};
// GoogleTest finds this overload through the argument's type and uses it to name the case in a
// failure; without it the struct would be printed as raw bytes.
void PrintTo(const CasoHito& caso, std::ostream* os) {
  *os << caso.record << " mph, " << caso.desbloqueados.size() << " unlocked";
}

class HitoVelocidad : public FixtureAlmacenes, public ::testing::WithParamInterface<CasoHito> {};

// A band is open while its achievement is still locked, and the highest open band below the record
// wins. At 260 mph with 23 and 22 unlocked, bands 251 and 231 are closed, so the result is 221.
TEST_P(HitoVelocidad, HighestOpenBandTheRecordExceeds) {
  const CasoHito& caso = GetParam();
  // Matches none of the milestones, so a value left alone can be told from one written again.
  constexpr int hito_previo = 77;  // whatever an earlier race stored
  DatosEstadisticos::SetVelocidadMaximaconseguida(hito_previo, clase);
  for (int logro : caso.desbloqueados) DatosEstadisticos::SetLogrosDesbloqueados(logro, clase);
  DatosEstadisticos::velocidad_record_player = caso.record;

  EXPECT_EQ(DatosEstadisticos::ActualizarVelocidadMaximaConseguida(clase), caso.guardado);
  // A result of 0 means that no band was open. It must not be stored: the earlier 77 has to
  // survive.
  EXPECT_EQ(DatosEstadisticos::GetVelocidadMaximaconseguida(clase), caso.guardado == 0 ? hito_previo : caso.guardado);
  EXPECT_EQ(DatosEstadisticos::GetVelocidadMaximaconseguida(0), 0) << "another class changed";
}

// The limits are exclusive: 190 mph earns nothing while 190.5 earns 191, and 250 still earns 231.
// A closed band does not block a higher one, so 300 mph with only 22 unlocked gives 251.
INSTANTIATE_TEST_SUITE_P(DatosEstadisticos, HitoVelocidad,
                         ::testing::Values(CasoHito{235.0f, {}, 231}, CasoHito{235.0f, {22}, 221},
                                           CasoHito{150.0f, {}, 0}, CasoHito{190.0f, {}, 0}, CasoHito{190.5f, {}, 191},
                                           CasoHito{250.0f, {}, 231}, CasoHito{251.0f, {}, 251},
                                           CasoHito{260.0f, {23, 22}, 221}, CasoHito{205.0f, {20}, 191},
                                           CasoHito{205.0f, {20, 19}, 0}, CasoHito{300.0f, {19, 20, 21, 22, 23}, 0},
                                           CasoHito{300.0f, {22}, 251}));

struct CasoVictorias {
  int victorias;                   // wins in the current championship before this win
  std::vector<int> desbloqueados;  // of the achievements 11, 12 and 13
  int despues;
};
void PrintTo(const CasoVictorias& caso, std::ostream* os) {
  *os << caso.victorias << " wins, " << caso.desbloqueados.size() << " unlocked";
}

class VictoriasCampeonato : public FixtureAlmacenes, public ::testing::WithParamInterface<CasoVictorias> {};

// Sets the count and the unlocked achievements first, because the call decides from both whether
// this win is added.
TEST_P(VictoriasCampeonato, CountedWhileAnAchievementIsOpenBelowItsTarget) {
  const CasoVictorias& caso = GetParam();
  DatosEstadisticos::SetCarrerasGanadasCampeonato(caso.victorias, clase);
  for (int logro : caso.desbloqueados) DatosEstadisticos::SetLogrosDesbloqueados(logro, clase);
  DatosEstadisticos::SumarCarreraGanadaCampeonato(clase);
  EXPECT_EQ(DatosEstadisticos::GetCarrerasGanadasCampeonato(clase), caso.despues);
}

// At 8 wins the count goes on to 9 if 13 is still locked, but stays at 8 if only 12 is. With
// nothing unlocked it stops at 16, and with all three unlocked it does not move.
INSTANTIATE_TEST_SUITE_P(DatosEstadisticos, VictoriasCampeonato,
                         ::testing::Values(CasoVictorias{0, {}, 1}, CasoVictorias{3, {}, 4},
                                           CasoVictorias{4, {11}, 5},  // four wins after 11 was unlocked
                                           CasoVictorias{3, {11, 12, 13}, 3}, CasoVictorias{7, {11}, 8},
                                           CasoVictorias{8, {11, 12}, 9}, CasoVictorias{8, {11, 13}, 8},
                                           CasoVictorias{15, {}, 16}, CasoVictorias{16, {}, 16}));

TEST_F(DatosEstadisticosTest, CountersAndAchievementsAreKeptPerClass) {
  DatosEstadisticos::SetCarrerasTotalesJuego(3, 0);
  DatosEstadisticos::SetCampeonatosGanados(2, 2);
  DatosEstadisticos::SetMillasRealizadas(12.5f, 1);
  // Takes the achievement and the class but no flag: the call itself unlocks it.
  DatosEstadisticos::SetLogrosDesbloqueados(7, 2);
  EXPECT_EQ(DatosEstadisticos::GetCarrerasTotalesJuego(0), 3);
  EXPECT_EQ(DatosEstadisticos::GetCarrerasTotalesJuego(1), 0);
  EXPECT_EQ(DatosEstadisticos::GetCampeonatosGanados(2), 2);
  EXPECT_EQ(DatosEstadisticos::GetCampeonatosGanados(0), 0);
  EXPECT_FLOAT_EQ(DatosEstadisticos::GetMillasRealizadas(1), 12.5f);
  EXPECT_FLOAT_EQ(DatosEstadisticos::GetMillasRealizadas(2), 0.0f);
  EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(7, 2));
  EXPECT_FALSE(DatosEstadisticos::GetLogrosDesbloqueados(7, 1));
  // A neighbouring achievement of the same class has to stay locked as well.
  EXPECT_FALSE(DatosEstadisticos::GetLogrosDesbloqueados(6, 2));
}

}  // namespace
