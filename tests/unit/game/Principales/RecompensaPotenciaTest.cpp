// The rewarded video's 5 % more engine power: promised to the class's next championship race, it
// is that race's and no other's — the user's car runs 5 % of the field's base speed faster on top
// of its per-lap pace, from the start to the flag — and training leaves the promise for a race.

#include "game/Publicidad/RecompensasVideo.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace carrera_test {
namespace {

class RecompensaPotenciaTest : public FixtureCarrera {
 protected:
  float Ritmo() { return coche(0).modificador_velocidad_vuelta; }
  float Extra() { return RecompensasVideo::potencia_extra * DatosCoches::velocidad_base_coches; }
};

TEST_F(RecompensaPotenciaTest, ThePromisedRaceRunsWithTheExtraPowerAndUsesThePromiseUp) {
  RecompensasVideo::ConcederPotenciaExtra(0);
  CargarCarreraPrueba(kModoCarrera);
  h.Step();
  EXPECT_FALSE(RecompensasVideo::GetPotenciaExtraPendiente(0)) << "the race takes the promise";
  const float antes = Ritmo();
  HastaLaSalida();
  h.Step();
  ASSERT_GT(DatosCoches::velocidad_base_coches, 0.0f);
  EXPECT_FLOAT_EQ(Ritmo(), antes + Extra()) << "from the start";
  ASSERT_TRUE(h.RunUntil([this] { return logica().GetLap() >= 2; }, 60 * 120));
  EXPECT_GE(Ritmo(), Extra() - GameLogic::modificador_velocidad_vuelta_maximo);
  EXPECT_LE(Ritmo(), Extra() + GameLogic::modificador_velocidad_vuelta_maximo) << "every lap";
}

TEST_F(RecompensaPotenciaTest, WithoutAPromiseOrInTrainingThePaceIsTheUsualOne) {
  CargarCarreraPrueba(kModoCarrera);
  h.Step();
  const float antes = Ritmo();
  HastaLaSalida();
  h.Step();
  EXPECT_FLOAT_EQ(Ritmo(), antes);

  RecompensasVideo::ConcederPotenciaExtra(0);
  CargarCarreraPrueba(kModoEntrenamiento);
  h.Step();
  EXPECT_TRUE(RecompensasVideo::GetPotenciaExtraPendiente(0)) << "kept for a championship race";
}

}  // namespace
}  // namespace carrera_test
