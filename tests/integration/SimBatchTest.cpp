#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/Preferences.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/SimRun.hpp"

namespace {

using testing_support::Sim;
using testing_support::SimRun;

// The shortest championship race: HIGH SPEED at Florida, 10 laps.
const std::vector<std::string> kCarrera = {"--class", "2", "--circuit", "3"};

nlohmann::json SinReloj(nlohmann::json carrera) {
  carrera.erase("wall_seconds");
  carrera.erase("realtime_factor");
  return carrera;
}

nlohmann::json Batch(const std::string& dir, const std::string& jobs) {
  std::vector<std::string> args = {"--data-dir", dir, "batch", "--seed", "7", "--races", "2", "--jobs", jobs, "--json"};
  args.insert(args.end(), kCarrera.begin(), kCarrera.end());
  const SimRun r = Sim(args);
  EXPECT_EQ(r.code, 0) << r.err;
  return nlohmann::json::parse(r.out);
}

}  // namespace

TEST(SimBatch, OneWorkerOrSeveralRunTheSameRacesAndEachIsTheRaceOfItsSeed) {
  testing_support::TempDir dir;
  const nlohmann::json uno = Batch(dir.path().string(), "1");
  const nlohmann::json dos = Batch(dir.path().string(), "2");
  ASSERT_EQ(uno["races"].size(), 2u);
  ASSERT_EQ(dos["races"].size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(uno["races"][i]["seed"], 7 + i);
    EXPECT_EQ(SinReloj(uno["races"][i]), SinReloj(dos["races"][i])) << "race " << i;
  }
  // The batch reads the career and writes nothing back to it.
  auto prefs = engine::Preferences::Open(dir.path());
  EXPECT_FALSE(prefs->HasKey("PUNTUACION_PLAYER_0_CIRCUITO_3_COCHE_2"));

  // Race 1 of the batch is `race` with seed 8 on the same career.
  testing_support::TempDir otra;
  std::vector<std::string> args = {"--data-dir", otra.path().string(), "--seed", "8", "race", "--json"};
  args.insert(args.end(), kCarrera.begin(), kCarrera.end());
  const SimRun carrera = Sim(args);
  ASSERT_EQ(carrera.code, 0) << carrera.err;
  // The batch keeps each race's results, not its lap-by-lap report.
  nlohmann::json sola = SinReloj(nlohmann::json::parse(carrera.out));
  EXPECT_TRUE(sola.contains("lap_records") && sola.contains("events"));
  EXPECT_FALSE(uno["races"][1].contains("lap_records") || uno["races"][1].contains("events"));
  sola.erase("lap_records");
  sola.erase("events");
  EXPECT_EQ(sola, SinReloj(uno["races"][1]));

  const nlohmann::json& resumen = uno["summary"];
  EXPECT_EQ(resumen["races"], 2);
  EXPECT_EQ(resumen["failed"], 0);
  EXPECT_EQ(resumen["jobs"], 1);
  EXPECT_EQ(dos["summary"]["jobs"], 2);
  EXPECT_EQ(resumen["user_place"]["count"], 2);
  int victorias = 0;
  for (const auto& v : resumen["wins_by_grid_slot"]) victorias += v.get<int>();
  EXPECT_EQ(victorias, 2);
  // Everything but the clock is the same whichever worker ran which race.
  for (const char* campo : {"user_place", "pit_stops", "collisions", "overtakes", "engine_failures", "cars_on_apron",
                            "user_lap_seconds_by_compound", "wins_by_grid_slot"}) {
    EXPECT_EQ(resumen[campo], dos["summary"][campo]) << campo;
  }
}
