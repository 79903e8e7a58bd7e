// The driver store and the per-car driver component.

#include <array>
#include <regex>
#include <set>
#include <string>

#include "engine/core/Scene.hpp"
#include "game/Pilotos/Piloto.hpp"
#include "tests/unit/game/Principales/DatosPersistentes/FixtureAlmacenes.hpp"

namespace {

using almacenes_test::FixtureAlmacenes;
using DatosPilotosTest = FixtureAlmacenes;

// Writes skills 0 to 3 of one driver in index order. The store's setter takes the skill first and
// the driver second, the reverse of this helper's order, and both are plain ints, so a swap would
// still compile.
void PonerHabilidades(int piloto, std::array<int, 4> valores) {
  for (int h = 0; h < 4; ++h) DatosPilotos::SetValorHabilidadPilotos(h, piloto, valores[h]);
}

// Pins the balance figures of the nine drivers, 0 to 8, so that a changed number in the store's
// tables shows up with its driver and trait.
TEST_F(DatosPilotosTest, RosterTables) {
  struct Fila {
    int sueldo, coste;
    std::array<float, 5> rasgos;  // charisma, aggressiveness, experience, motivation, overtaking
  };
  constexpr std::array<Fila, 9> roster = {{
      {2500, 12500, {8.2f, 5.6f, 6.8f, 6.8f, 5.8f}},
      {3150, 11150, {6.6f, 7.7f, 6.5f, 6.5f, 6.5f}},
      {3400, 10400, {6.0f, 6.2f, 5.4f, 5.4f, 7.4f}},
      {2550, 13550, {6.1f, 6.4f, 8.1f, 7.1f, 8.1f}},
      {5000, 9900, {5.2f, 5.2f, 9.6f, 8.6f, 8.6f}},
      {6000, 9800, {6.0f, 7.8f, 9.4f, 6.4f, 6.4f}},
      {3240, 12240, {6.8f, 9.2f, 7.4f, 7.4f, 7.4f}},
      {5300, 10300, {8.1f, 7.6f, 5.4f, 8.4f, 7.4f}},
      {4000, 11200, {8.9f, 7.9f, 7.2f, 8.2f, 5.2f}},
  }};
  for (int d = 0; d < 9; ++d) {
    // No skills yet: salary and hiring cost are the bases.
    EXPECT_EQ(DatosPilotos::GetSueldoPiloto(d), roster[d].sueldo) << "driver " << d;
    EXPECT_EQ(DatosPilotos::GetCosteContratacionPiloto(d), roster[d].coste) << "driver " << d;
    // The trait index comes first in the getter. The five columns of a row follow that index, 0
    // for charisma up to 4 for overtaking.
    for (int t = 0; t < 5; ++t) {
      EXPECT_FLOAT_EQ(DatosPilotos::GetValorPersonalidadPiloto(t, d), roster[d].rasgos[t]) << d << "/" << t;
    }
  }
  // The store's tables run the other way from the rows above: one array per trait, indexed by
  // driver. Entry 4 of the third trait's array is therefore row 4, column 2 of the roster, 9.6.
  EXPECT_FLOAT_EQ(DatosPilotos::array_valores_personalidad_2_pilotos[4], 9.6f);
  // Trait 5 and driver 9 are each one past the last index, and both read as 0.
  EXPECT_FLOAT_EQ(DatosPilotos::GetValorPersonalidadPiloto(5, 0), 0.0f);
  EXPECT_FLOAT_EQ(DatosPilotos::GetValorPersonalidadPiloto(0, 9), 0.0f);
}

TEST_F(DatosPilotosTest, DefaultNamesAreInitialDotSurnameAndDistinct) {
  const std::regex forma("[A-Z]\\. [A-Z][a-z]+");
  std::set<std::string> vistos;
  for (const auto& n : DatosPilotos::array_nombres_pilotos_player) {
    EXPECT_TRUE(std::regex_match(n, forma)) << n;
    vistos.insert(n);
  }
  for (const auto& n : DatosPilotos::array_nombres_pilotos_ia) {
    EXPECT_TRUE(std::regex_match(n, forma)) << n;
    vistos.insert(n);
  }
  // The set keeps a repeated name once, whether the repeat is inside one list or across the two,
  // so the lists must give 28 different names between them.
  EXPECT_EQ(vistos.size(), 28u);
}

TEST_F(DatosPilotosTest, SalaryAndHiringCostGrowWithTheSkills) {
  PonerHabilidades(0, {100, 100, 100, 100});
  EXPECT_EQ(DatosPilotos::GetSueldoPiloto(0), 7300);              // 400 x 12 + 2500
  EXPECT_EQ(DatosPilotos::GetCosteContratacionPiloto(0), 92500);  // 400 x 200 + 12500
  EXPECT_TRUE(DatosPilotos::ComprobarTodasHabilidadesMaximoNivelPiloto(0));

  // Only the sum of the skills counts, here 10 + 0 + 5 + 1 = 16, giving a salary of 192 + 5000 =
  // 5192 and a hiring cost of 3200 + 9900 = 13100.
  PonerHabilidades(4, {10, 0, 5, 1});
  EXPECT_EQ(DatosPilotos::GetSueldoPiloto(4), 16 * 12 + 5000);
  EXPECT_EQ(DatosPilotos::GetCosteContratacionPiloto(4), 16 * 200 + 9900);

  // One skill at 99 is enough to fail the check. Values above 100 pass, so each skill is tested
  // for at least 100 and not for exactly 100.
  PonerHabilidades(2, {100, 100, 99, 100});
  EXPECT_FALSE(DatosPilotos::ComprobarTodasHabilidadesMaximoNivelPiloto(2));
  PonerHabilidades(2, {100, 120, 100, 101});
  EXPECT_TRUE(DatosPilotos::ComprobarTodasHabilidadesMaximoNivelPiloto(2));
}

TEST_F(DatosPilotosTest, HiringKeepsEachDriversSkillsAndExperience) {
  PonerHabilidades(0, {5, 6, 7, 8});
  DatosPilotos::SetExperienciaDisponiblePiloto(0, 3);
  DatosPilotos::SetPilotoContratado(6);
  EXPECT_EQ(DatosPilotos::GetPilotoContratado(), 6);
  // Driver 6 never had a skill set and reads 0, not the 5 given to driver 0: skills belong to a
  // driver and do not follow the hiring.
  EXPECT_EQ(DatosPilotos::GetValorHabilidadPilotos(0, 6), 0);
  DatosPilotos::SetPilotoContratado(0);
  EXPECT_EQ(DatosPilotos::GetPilotoContratado(), 0);
  EXPECT_EQ(DatosPilotos::GetValorHabilidadPilotos(3, 0), 8);
  EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(0), 3);
  // Hiring driver 0 must write 0 over the flag of driver 6. The fallback of -1 tells that stored 0
  // from a missing key.
  EXPECT_EQ(prefs().GetInt("PilotoContratado6", -1), 0);
}

TEST_F(DatosPilotosTest, SeveralHiredFlagsTheLowestIndexWins) {
  // The flags go straight into the preferences, because SetPilotoContratado clears the flag of the
  // driver it replaces. Index 7 is written first, so the answer 4 comes from the index and not
  // from the order of writing.
  prefs().SetInt("PilotoContratado7", 1);
  prefs().SetInt("PilotoContratado4", 1);
  EXPECT_EQ(DatosPilotos::GetPilotoContratado(), 4);
}

TEST_F(DatosPilotosTest, ExperienceAward) {
  struct Caso {
    int posicion, dificultad, ganancia;
  };
  // Positions count from 0. The rows fit 3 + difficulty for position 0, 1 + difficulty for
  // positions 1 and 2, and a flat 1 from position 3 on: a win at difficulty 2 gives 5, position 19
  // still gives 1.
  for (const Caso& caso :
       {Caso{1, 2, 3}, Caso{3, 2, 1}, Caso{0, 0, 3}, Caso{0, 2, 5}, Caso{2, 1, 2}, Caso{1, 0, 1}, Caso{19, 2, 1}}) {
    EXPECT_EQ(DatosPilotos::CalcularExperienciaCarrera(caso.posicion, caso.dificultad), caso.ganancia)
        << "position " << caso.posicion << " difficulty " << caso.dificultad;
  }

  DatosPilotos::SetPilotoContratado(5);
  DatosPilotos::SetExperienciaDisponiblePiloto(5, 4);
  // The award goes to the hired driver and is added to what he already has, 4 + 4 = 8, while
  // driver 0 stays at 0.
  EXPECT_EQ(DatosPilotos::OtorgarExperienciaCarrera(0, 1), 4);
  EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(5), 8);
  EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(0), 0);

  // A driver at the maximum everywhere ends every race with nothing to spend; the gain is still shown.
  PonerHabilidades(5, {100, 100, 100, 100});
  EXPECT_EQ(DatosPilotos::OtorgarExperienciaCarrera(1, 2), 3);
  // The 8 points saved earlier are lost as well, not just the 3 of this race.
  EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(5), 0);
}

TEST_F(DatosPilotosTest, EditedNames) {
  DatosPilotos::SetPilotoContratado(2);
  // With no edited name stored, the getter falls back to the default name of the hired driver.
  EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), DatosPilotos::array_nombres_pilotos_player[2]);
  DatosPilotos::SetNombrePilotoPlayer("Q. Mine");
  DatosPilotos::SetPilotoContratado(3);
  EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), "Q. Mine") << "an edited name survives a change of driver";

  DatosPilotos::SetNombresPilotosIA("R. Rival", 18);
  EXPECT_EQ(DatosPilotos::GetNombresPilotosIA(18), "R. Rival");
  EXPECT_EQ(DatosPilotos::GetNombresPilotosIA(17), DatosPilotos::array_nombres_pilotos_ia[17]);
  // Rival indices run from 0 to 18, so 19 gives an empty name.
  EXPECT_EQ(DatosPilotos::GetNombresPilotosIA(19), "");
}

TEST_F(DatosPilotosTest, DefaultNameByCarObjectName) {
  DatosPilotos::SetPilotoContratado(1);
  // Both edits are made first to show that the lookup by car name reads the default tables and
  // ignores edited names.
  DatosPilotos::SetNombrePilotoPlayer("Edited");
  DatosPilotos::SetNombresPilotosIA("Edited too", 0);
  const auto& ia = DatosPilotos::array_nombres_pilotos_ia;
  // A rival matches only as "PlayerIA_" plus a plain index from 0 to 18. A sign, a leading zero, a
  // trailing letter, no digits or a number too large for a 32-bit int all give an empty name, and
  // case matters.
  const std::pair<const char*, std::string> casos[] = {
      {"Player", DatosPilotos::array_nombres_pilotos_player[1]},
      {"PlayerIA_0", ia[0]},
      {"PlayerIA_18", ia[18]},
      {"PlayerIA_19", ""},
      {"PlayerIA_", ""},
      {"PlayerIA_05", ""},
      {"PlayerIA_-1", ""},
      {"PlayerIA_+1", ""},
      {"PlayerIA_3x", ""},
      {"PlayerIA_99999999999", ""},
      {"player", ""},
      {"GameLogic", ""},
      {"", ""},
  };
  for (const auto& [nombre_coche, esperado] : casos) {
    EXPECT_EQ(DatosPilotos::GetNombrePilotoPorNombreCoche(nombre_coche), esperado) << nombre_coche;
  }
}

TEST_F(DatosPilotosTest, PilotoTakesItsCarsDriverNameBeforeTheFirstFrame) {
  DatosPilotos::SetPilotoContratado(8);
  Piloto* pilotos[3] = {};
  // The builder fills the array through a reference capture, so the pointers are null until the
  // load below has run. The components belong to the scene and are read while it is still loaded.
  h.engine().scenes().Register("PruebaPilotos", [&](engine::Scene& escena) {
    pilotos[0] = &escena.CreateObject("Player").AddComponent<Piloto>();
    pilotos[1] = &escena.CreateObject("PlayerIA_4").AddComponent<Piloto>();
    pilotos[2] = &escena.CreateObject("Decorado").AddComponent<Piloto>();
  });
  ASSERT_TRUE(h.Load("PruebaPilotos"));
  h.Step();
  EXPECT_EQ(pilotos[0]->GetNombrePiloto(), DatosPilotos::array_nombres_pilotos_player[8]);
  EXPECT_EQ(pilotos[1]->GetNombrePiloto(), DatosPilotos::array_nombres_pilotos_ia[4]);
  // "Decorado" is not a car name, so its component ends with an empty driver name.
  EXPECT_EQ(pilotos[2]->GetNombrePiloto(), "");
}

}  // namespace
