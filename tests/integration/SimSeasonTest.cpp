// `corvanta-sim season`: a whole season of each class played through the screens, read back from
// its JSON. The money moves by the results screen's figures race after race, the season position
// runs to 16, the points add up to the standings, and the next preparation starts season two.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "scenes/Registry.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/SimRun.hpp"

namespace {

using testing_support::Sim;
using testing_support::SimRun;

// The sanitizer build plays the last four races of the season (its races run many times slower);
// the optimised build the whole season.
#ifdef CORVANTA_TEMPORADA_CORTA
constexpr int kPrimeraCarrera = 12;
#else
constexpr int kPrimeraCarrera = 0;
#endif
constexpr int kPuntosPorCarrera = 210;  // 20 + 19 + ... + 1
constexpr int kDineroInicial = 50000;

// Plays on from the career saved in the folder, so a second call with the same folder continues
// where the first ended.
nlohmann::json Temporada(const testing_support::TempDir& dir, int clase, int carreras) {
  const SimRun r = Sim({"--data-dir", dir.path().string(), "--seed", "11", "season", "--class", std::to_string(clase),
                        "--races", std::to_string(carreras), "--json"});
  EXPECT_EQ(r.code, 0) << r.err;
  return r.code == 0 ? nlohmann::json::parse(r.out) : nlohmann::json::object();
}

class SimSeason : public ::testing::TestWithParam<int> {};

TEST_P(SimSeason, AWholeSeasonThroughTheScreens) {
  const int clase = GetParam();
  testing_support::TempDir dir;
  // Saves a career already at the later race before the simulator runs. The block matters: this
  // engine is destroyed at its end, so it is gone when the simulator opens the same folder. The
  // game is installed before the race is set, and the data store is unlinked while the engine
  // still exists.
  if (kPrimeraCarrera > 0) {
    engine::EngineConfig config;
    config.data_dir = dir.path();
    engine::Engine motor(config);
    scenes::InstallGame(motor);
    DatosGenerales::SetCarreraActual(kPrimeraCarrera, clase);
    AlmacenDatos::Desvincular();
  }
  // With 16 circuits, a start at 12 leaves 4 races and a start at 0 the whole season.
  const int carreras = DatosGenerales::numero_circuitos - kPrimeraCarrera;
  const nlohmann::json t = Temporada(dir, clase, carreras);
  ASSERT_EQ(t["races"].size(), static_cast<std::size_t>(carreras));
  int dinero = kDineroInicial;
  int puntos_usuario = 0, puntos_carreras = 0;
  std::set<int> logros;
  for (int k = 0; k < carreras; ++k) {
    SCOPED_TRACE("race " + std::to_string(k));
    const nlohmann::json& c = t["races"][static_cast<std::size_t>(k)];
    const int circuito = kPrimeraCarrera + k;
    EXPECT_EQ(c["circuit"], DatosGenerales::GetNombreCircuitoActual(circuito));
    EXPECT_EQ(c["laps"], DatosGenerales::GetNumeroVueltasCircuito(circuito, clase));
    const nlohmann::json& m = c["money"];
    // Expenses and salary are reported as positive amounts and subtracted here. The championship
    // sums are part of the net figure too, so they must not be added again to the money.
    EXPECT_EQ(m["net"].get<int>(), m["sponsor_per_race"].get<int>() + m["sponsor_objectives"].get<int>() +
                                       m["position"].get<int>() - m["team_expenses"].get<int>() -
                                       m["driver_salary"].get<int>() + m["championship_won"].get<int>() +
                                       m["championship_finished"].get<int>());
    dinero += m["net"].get<int>();
    EXPECT_EQ(c["money_after"], dinero) << "the money moves by the results screen's figures";
    EXPECT_EQ(c["season_position_after"], circuito + 1);
    const bool ultima = circuito + 1 == DatosGenerales::numero_circuitos;
    // The closing payment comes with the season's last race and is 0 before it.
    EXPECT_EQ(m["championship_finished"], ultima ? DatosGenerales::dinero_campeonato_finalizado : 0);
    // Nobody is champion before the last race; the last one's flag is checked against the
    // standings below.
    if (!ultima) {
      EXPECT_FALSE(c["champion"].get<bool>());
    }
    const bool abandonada = c["abandoned"];
    // An abandoned race gives the user nothing, whatever place is reported.
    EXPECT_EQ(c["points"], abandonada ? 0 : DatosGenerales::GetPuntuacionPosicion(c["position"]));
    puntos_usuario += c["points"].get<int>();
    // When the user abandons, the single point of last place goes to nobody, so the race hands out
    // 209 points instead of 210.
    puntos_carreras += kPuntosPorCarrera - (abandonada ? 1 : 0);
    // The insertion fails for a number already in the set, so an achievement reported by two races
    // is caught.
    for (int i : c["achievements"]) EXPECT_TRUE(logros.insert(i).second) << "achievement " << i << " twice";
  }
  EXPECT_TRUE(logros.count(1)) << "one championship completed";
  EXPECT_TRUE(logros.count(0)) << "one race completed";

  const nlohmann::json& s = t["standings"];
  ASSERT_EQ(s.size(), 20u);
  // The starting limit is far above any season's points, so the first row passes the order check.
  int total = 0, usuario = -1, anterior = 1 << 30;
  for (const nlohmann::json& f : s) {
    EXPECT_LE(f["points"].get<int>(), anterior) << "most points first";
    anterior = f["points"];
    total += f["points"].get<int>();
    if (f["race_index"] == 0) usuario = f["points"];
  }
  EXPECT_EQ(usuario, puntos_usuario);
  EXPECT_EQ(total, puntos_carreras);
  // Only points are compared with the top row, so a user level with the leader counts as champion.
  EXPECT_EQ(t["races"].back()["champion"].get<bool>(), usuario == s[0]["points"].get<int>());

  // The next race opens season two at its first circuit.
  const nlohmann::json siguiente = Temporada(dir, clase, 1);
  ASSERT_EQ(siguiente["races"].size(), 1u);
  EXPECT_EQ(siguiente["races"][0]["circuit"], "California");
  EXPECT_EQ(siguiente["races"][0]["season_position_after"], 1);
  EXPECT_EQ(siguiente["races"][0]["money_after"], dinero + siguiente["races"][0]["money"]["net"].get<int>());
}

// Gives each class a readable test name, made of letters only because GoogleTest does not accept
// spaces or dashes there. The parameter indexes the table, so a new value in the list below needs
// a name here.
std::string NombreClase(const ::testing::TestParamInfo<int>& i) {
  static const char* const nombres[] = {"Standard", "Endurance", "HighSpeed"};
  return nombres[i.param];
}

INSTANTIATE_TEST_SUITE_P(Clases, SimSeason, ::testing::Values(0, 1, 2), NombreClase);

TEST(SimSeasonCli, BadOptionsAreRefusedBeforeAnythingRuns) {
  testing_support::TempDir dir;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"season", "--class", "3"}, std::vector<std::string>{"season", "--races", "0"},
        std::vector<std::string>{"season", "--difficulty", "-1"}, std::vector<std::string>{"season", "--policy", "nobody"},
        std::vector<std::string>{"season", "--laps", "3"}}) {
    // The folder option has to come before the command, so each case is appended to it.
    std::vector<std::string> con_carpeta = {"--data-dir", dir.path().string()};
    con_carpeta.insert(con_carpeta.end(), args.begin(), args.end());
    const SimRun r = Sim(con_carpeta);
    EXPECT_EQ(r.code, 2) << args.back();
    EXPECT_NE(r.err.find("error"), std::string::npos);
  }
}

}  // namespace
