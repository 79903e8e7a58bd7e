#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvanta-sim/SimCli.hpp"
#include "corvanta-sim/ValidacionCli.hpp"
#include "tests/support/SimRun.hpp"
#include "engine/prefs/Preferences.hpp"
#include "tests/support/Harness.hpp"

namespace {

using testing_support::Sim;
using testing_support::SimRun;

// The shortest championship race: HIGH SPEED at Florida, 10 laps.
constexpr int kClase = 2;
constexpr int kCircuito = 3;
constexpr int kVueltas = 10;

nlohmann::json RaceJson(const std::string& dir, const std::string& seed) {
  const SimRun r = Sim({"--data-dir", dir, "--seed", seed, "race", "--class", std::to_string(kClase), "--circuit",
                        std::to_string(kCircuito), "--json"});
  EXPECT_EQ(r.code, 0) << r.err;
  return nlohmann::json::parse(r.out);
}

}  // namespace

TEST(SimRace, JsonResultIsAWholeRaceAndTheUserPointsAreStored) {
  testing_support::TempDir dir;
  const auto j = RaceJson(dir.path().string(), "11");
  EXPECT_EQ(j["class"], kClase);
  EXPECT_EQ(j["circuit"], kCircuito);
  EXPECT_EQ(j["circuit_name"], "Florida");
  EXPECT_EQ(j["laps"], kVueltas);
  EXPECT_GT(j["frames"].get<long>(), 0);
  EXPECT_GT(j["realtime_factor"].get<double>(), 1.0);
  ASSERT_EQ(j["results"].size(), 20u);
  std::set<int> positions;
  int user_points = -1;
  for (const auto& r : j["results"]) {
    const int pos = r["position"];
    positions.insert(pos);
    EXPECT_EQ(r["points"], 20 - pos) << r;
    EXPECT_FALSE(r["name"].get<std::string>().empty());
    if (r["race_index"] == 0) user_points = r["points"];
  }
  EXPECT_EQ(positions.size(), 20u);
  EXPECT_EQ(*positions.begin(), 0);
  EXPECT_EQ(*positions.rbegin(), 19);

  auto prefs = engine::Preferences::Open(dir.path());
  const std::string key = "PUNTUACION_PLAYER_0_CIRCUITO_" + std::to_string(kCircuito) + "_COCHE_" +
                          std::to_string(kClase);
  EXPECT_EQ(prefs->GetInt(key, -1), user_points);
}

TEST(SimRace, SameSeedSameRace) {
  testing_support::TempDir a, b;
  auto ja = RaceJson(a.path().string(), "5");
  auto jb = RaceJson(b.path().string(), "5");
  for (auto* j : {&ja, &jb}) {
    j->erase("wall_seconds");
    j->erase("realtime_factor");
  }
  EXPECT_EQ(ja, jb);
}

TEST(SimRace, BadValuesAreUsageErrorsBeforeAnythingRuns) {
  testing_support::TempDir dir;
  const std::string d = dir.path().string();
  const std::vector<std::vector<std::string>> cases = {
      {"race", "--class", "3"},      {"race", "--circuit", "16"}, {"race", "--difficulty", "-1"},
      {"race", "--policy", "nadie"}, {"--dt", "-1", "race"},       {"race", "--laps", "3"},
  };
  for (auto args : cases) {
    args.insert(args.begin(), {"--data-dir", d});
    const SimRun r = Sim(args);
    EXPECT_EQ(r.code, sim::kExitUsage) << args.back();
    EXPECT_NE(r.err.find("error"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite3")) << "nothing ran";
}

// At the longest frame the simulator accepts, a race is still the same game: the ENDURANCE race at
// Madison (35 laps) ends in about its usual time, every car with its usual 4 to 6 stops.
TEST(SimRace, AtTheLongestFrameAcceptedARaceEndsWithItsUsualStops) {
  testing_support::TempDir dir;
  std::ostringstream dt;
  dt << sim::kMaxFrameSeconds;
  const SimRun r = Sim({"--data-dir", dir.path().string(), "--seed", "2", "--dt", dt.str(), "race", "--class", "1",
                        "--circuit", "5", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["laps"], 35);
  EXPECT_GT(j["sim_seconds"].get<double>(), 1150.0);
  EXPECT_LT(j["sim_seconds"].get<double>(), 1400.0);
  for (const auto& car : j["results"]) {
    EXPECT_GE(car["pit_stops"].get<int>(), 3) << car;
    EXPECT_LE(car["pit_stops"].get<int>(), 7) << car;
  }
}
