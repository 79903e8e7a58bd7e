/*
 * Runs the simulator's race command through Sim, with arguments as on a command line, and checks
 * the exit code, both output streams and the files left in a data folder. Each test makes its own
 * TempDir, so no saved career passes from one test to another. The runs have fixed seeds, except
 * those meant to be refused, and the JSON result is then checked for agreement within itself:
 * points against places, stops against events, lap times against race time. RaceJson serves the
 * tests that need the plain championship race, and the rest call Sim themselves with further
 * options.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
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
// Only an expected value, never passed to the simulator: a championship race takes its laps from
// the circuit and class, and refuses --laps.
constexpr int kVueltas = 10;

// Copies the whole stream buffer, line ends included, which the check for a final newline after
// the closing svg tag needs. A file that cannot be opened gives an empty string, so a missing
// report fails the checks on its contents.
std::string Leer(const std::filesystem::path& ruta) {
  std::ifstream f(ruta);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Each search resumes one character after the last hit, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t Veces(const std::string& texto, const std::string& trozo) {
  std::size_t n = 0;
  for (std::size_t p = texto.find(trozo); p != std::string::npos; p = texto.find(trozo, p + 1)) ++n;
  return n;
}

// A bad exit code is recorded with the error text but does not stop here, because a fatal
// assertion cannot be used in a function that returns a value. The parse then throws if the output
// is not JSON.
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
  // A set drops duplicates, so 20 entries with 0 the lowest and 19 the highest mean that every
  // place from 0 to 19 was taken exactly once.
  std::set<int> positions;
  int user_points = -1;
  for (const auto& r : j["results"]) {
    const int pos = r["position"];
    positions.insert(pos);
    // Places count from 0: the winner gets 20 - 0 = 20 points and the last car 20 - 19 = 1.
    EXPECT_EQ(r["points"], 20 - pos) << r;
    EXPECT_FALSE(r["name"].get<std::string>().empty());
    // Car 0 is the user's; its points are kept to compare with the stored ones.
    if (r["race_index"] == 0) user_points = r["points"];
  }
  EXPECT_EQ(positions.size(), 20u);
  EXPECT_EQ(*positions.begin(), 0);
  EXPECT_EQ(*positions.rbegin(), 19);

  // Opens the same folder once the run has returned, to read what it saved. The key for this race
  // is PUNTUACION_PLAYER_0_CIRCUITO_3_COCHE_2.
  auto prefs = engine::Preferences::Open(dir.path());
  const std::string key = "PUNTUACION_PLAYER_0_CIRCUITO_" + std::to_string(kCircuito) + "_COCHE_" +
                          std::to_string(kClase);
  EXPECT_EQ(prefs->GetInt(key, -1), user_points);
}

// Each run gets its own folder, so the second does not start from the career the first one saved
// and the seed is all they share.
TEST(SimRace, SameSeedSameRace) {
  testing_support::TempDir a, b;
  auto ja = RaceJson(a.path().string(), "5");
  auto jb = RaceJson(b.path().string(), "5");
  // These two figures depend on the real clock and differ between equal races. They are taken out
  // so that the rest of both documents can be compared whole.
  for (auto* j : {&ja, &jb}) {
    j->erase("wall_seconds");
    j->erase("realtime_factor");
  }
  EXPECT_EQ(ja, jb);
}

TEST(SimRace, BadValuesAreUsageErrorsBeforeAnythingRuns) {
  testing_support::TempDir dir;
  const std::string d = dir.path().string();
  // One bad value in each case. A lap count is refused here because the race is a championship
  // one; the training test below passes the same option and is accepted.
  const std::vector<std::vector<std::string>> cases = {
      {"race", "--class", "3"},      {"race", "--circuit", "16"}, {"race", "--difficulty", "-1"},
      {"race", "--policy", "nadie"}, {"--dt", "-1", "race"},       {"race", "--laps", "3"},
  };
  // Taken by value because the folder options are inserted in front of the command, where the
  // simulator's general options go.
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
  // The frame length comes from the simulator's own limit, so the test follows that limit if it
  // changes.
  std::ostringstream dt;
  dt << sim::kMaxFrameSeconds;
  const SimRun r = Sim({"--data-dir", dir.path().string(), "--seed", "2", "--dt", dt.str(), "race", "--class", "1",
                        "--circuit", "5", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["laps"], 35);
  // For 35 laps these bounds allow an average of about 33 to 40 seconds a lap.
  EXPECT_GT(j["sim_seconds"].get<double>(), 1150.0);
  EXPECT_LT(j["sim_seconds"].get<double>(), 1400.0);
  for (const auto& car : j["results"]) {
    // One stop of leeway on either side of the usual 4 to 6.
    EXPECT_GE(car["pit_stops"].get<int>(), 3) << car;
    EXPECT_LE(car["pit_stops"].get<int>(), 7) << car;
  }
}

// The race report of a rainy race, as `race --json --report` gives it: a record of every lap with
// the field's places and gaps, the user's lap times adding up to the race time, every stop the
// results count once with the compound fitted, the events in order; and the SVG of the same race.
TEST(SimRace, TheReportHasEveryLapAndEveryStopInTheJsonAndTheSvg) {
  testing_support::TempDir dir;
  const std::filesystem::path svg = dir.path() / "report.svg";
  const SimRun r = Sim({"--data-dir", dir.path().string(), "--seed", "4", "race", "--class", std::to_string(kClase),
                        "--circuit", std::to_string(kCircuito), "--json", "--report", svg.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  // Stops the test at once if the race is dry, since the rain_start and track_wet events required
  // further down would be missing for that reason alone.
  ASSERT_EQ(j["weather"], "rainy") << "the seed's race is a rainy one";
  EXPECT_EQ(j["mode"], "championship");

  const auto& vueltas = j["lap_records"];
  ASSERT_EQ(vueltas.size(), static_cast<std::size_t>(kVueltas));
  // The places 0 to 19 in order, which the sorted places of each lap must equal; a repeated or
  // missing place breaks the match.
  std::vector<int> lugares(20);
  std::iota(lugares.begin(), lugares.end(), 0);
  double suma = 0.0;
  for (std::size_t v = 0; v < vueltas.size(); ++v) {
    const auto& vuelta = vueltas[v];
    EXPECT_EQ(vuelta["lap"], static_cast<int>(v) + 1);
    // A copy, because it is sorted below. The gaps must be checked before that, while entry i of
    // both lists still belongs to the same car.
    std::vector<int> posiciones = vuelta["positions"].get<std::vector<int>>();
    const std::vector<double> gaps = vuelta["gaps"].get<std::vector<double>>();
    ASSERT_EQ(gaps.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
      // Comparing the two conditions catches both errors: a leader with a gap and a follower
      // without one.
      EXPECT_EQ(gaps[i] == 0.0, posiciones[i] == 0) << "only the leader is 0 s from the leader, lap " << v + 1;
    }
    std::sort(posiciones.begin(), posiciones.end());
    EXPECT_EQ(posiciones, lugares) << "lap " << v + 1;
    suma += vuelta["user_lap_time"].get<double>();
    // The 2 ms of leeway is for the running total, not for each lap, so errors that build up over
    // the laps would show.
    EXPECT_NEAR(vuelta["race_time"].get<double>(), suma, 2e-3);
  }
  // Stops counted by car from the events. A car without any reads as 0 in the final comparison,
  // because looking up a missing key adds it with that value.
  std::map<int, int> paradas;
  std::set<std::string> tipos;
  double anterior = 0.0;
  for (const auto& e : j["events"]) {
    const std::string tipo = e["type"];
    tipos.insert(tipo);
    // Events may share a time but never go back.
    EXPECT_GE(e["time"].get<double>(), anterior) << e;
    anterior = e["time"];
    if (tipo == "pit_stop") {
      ++paradas[e["race_index"].get<int>()];
      EXPECT_GE(e["compound"].get<int>(), 0);
      EXPECT_LE(e["compound"].get<int>(), 5);
      EXPECT_GE(e["seconds"].get<double>(), 3.5 - 1e-3) << e;
      EXPECT_LE(e["seconds"].get<double>(), 4.5 + 1e-3) << e;
    } else if (tipo == "overtake") {
      // Only overtakes that involve the user's car are reported, as the car passing or the car
      // passed.
      EXPECT_TRUE(e["race_index"] == 0 || e["passed"] == 0) << e;
      EXPECT_NE(e["race_index"], e["passed"]);
    } else if (tipo == "lane_change") {
      EXPECT_EQ(e["race_index"], 0);
      EXPECT_LE(e["lane"].get<int>(), 2);
    }
  }
  // A closed list: a new type of event in the report has to be added here. The four checked after
  // it must occur in this race, while others, such as a crash, may be absent.
  const std::set<std::string> conocidos = {"pit_stop",       "lane_change", "overtake",  "crash",    "engine_failure",
                                          "rain_start",     "rain_stop",   "track_wet", "track_dry"};
  for (const std::string& tipo : tipos) EXPECT_TRUE(conocidos.count(tipo)) << "no type of event but these: " << tipo;
  for (const char* tipo : {"pit_stop", "overtake", "rain_start", "track_wet"}) EXPECT_TRUE(tipos.count(tipo)) << tipo;
  for (const auto& car : j["results"]) {
    const int k = car["race_index"];
    EXPECT_EQ(paradas[k], car["pit_stops"].get<int>()) << "car " << k;
    // The places of a lap are indexed by race_index, so the last lap must give each car the place
    // it has in the results.
    EXPECT_EQ(vueltas.back()["positions"][static_cast<std::size_t>(k)], car["position"]) << "car " << k;
  }

  // The SVG: a whole document, a line for every car and both charts.
  const std::string dibujo = Leer(svg);
  EXPECT_TRUE(dibujo.starts_with("<?xml")) << dibujo.substr(0, 80);
  EXPECT_TRUE(dibujo.ends_with("</svg>\n"));
  // An exact count, so nothing else in the drawing may be a polyline.
  EXPECT_EQ(Veces(dibujo, "<polyline"), 20u);
  int total_paradas = 0;
  for (const auto& [k, n] : paradas) total_paradas += n;
  // A lower bound, which leaves room for circles that mark something other than a stop.
  EXPECT_GE(Veces(dibujo, "<circle"), static_cast<std::size_t>(total_paradas)) << "a mark for every stop";
  EXPECT_NE(dibujo.find(">Positions<"), std::string::npos);
  EXPECT_NE(dibujo.find(">Your lap times<"), std::string::npos);
}

// A training run settles its laps alone and prints them: one car, its lap times with the compound
// and the setup of each, and no position chart in its picture.
TEST(SimRace, ATrainingRunPrintsItsLapsWithTheirCompoundAndSetup) {
  testing_support::TempDir dir;
  const std::filesystem::path svg = dir.path() / "training.svg";
  const SimRun r = Sim({"--data-dir", dir.path().string(), "--seed", "3", "race", "--training", "--circuit", "2",
                        "--laps", "3", "--json", "--report", svg.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["mode"], "training");
  EXPECT_EQ(j["laps"], 3);
  ASSERT_EQ(j["results"].size(), 1u);
  // The only car is in first place, yet training gives no points.
  EXPECT_EQ(j["results"][0]["points"], 0);
  ASSERT_EQ(j["lap_records"].size(), 3u);
  for (const auto& v : j["lap_records"]) {
    EXPECT_EQ(v["positions"], nlohmann::json::array({0}));
    EXPECT_EQ(v["gaps"], nlohmann::json::array({0.0}));
    // Four settings for each lap, each from 0 to 2.
    ASSERT_EQ(v["setup"].size(), 4u);
    for (const auto& ajuste : v["setup"]) EXPECT_TRUE(ajuste >= 0 && ajuste <= 2) << v;
  }
  const std::string dibujo = Leer(svg);
  EXPECT_TRUE(dibujo.ends_with("</svg>\n"));
  EXPECT_EQ(dibujo.find(">Positions<"), std::string::npos);
  EXPECT_NE(dibujo.find(">Your lap times<"), std::string::npos);

  // The same kind of run without --json, to check the printed text: 2 laps with 4 settings each
  // make 8 matches.
  const SimRun texto = Sim({"--data-dir", dir.path().string(), "--seed", "3", "race", "--training", "--circuit", "2",
                            "--laps", "2"});
  ASSERT_EQ(texto.code, 0) << texto.err;
  EXPECT_NE(texto.out.find("training"), std::string::npos);
  EXPECT_EQ(Veces(texto.out, "SET "), 2u * 4u) << texto.out;
}

// A report path that cannot be written is refused at once, with the path in the message, before
// the career is opened or a race run; nothing is written anywhere.
TEST(SimRace, AReportThatCannotBeWrittenIsRefusedBeforeTheRace) {
  testing_support::TempDir dir;
  const std::string d = dir.path().string();
  // Two ways to fail: a file in a folder that does not exist, and the data folder itself, which is
  // a directory and cannot be written as a file.
  for (const std::string& ruta : {d + "/no-such-folder/report.svg", d}) {
    const SimRun r = Sim({"--data-dir", d, "race", "--report", ruta});
    EXPECT_EQ(r.code, sim::kExitUsage) << ruta;
    EXPECT_NE(r.err.find("cannot write the race report to '" + ruta + "'"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite3")) << "nothing ran";
  // The refused path must not have had its folder created on the way.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "no-such-folder"));
}
