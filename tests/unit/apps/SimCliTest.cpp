#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvanta-sim/SimCli.hpp"
#include "tests/support/SimRun.hpp"
#include "tests/support/Harness.hpp"

namespace {

using testing_support::Sim;
using testing_support::SimRun;

}  // namespace

TEST(SimCli, BadInputIsAClearErrorWithUsageAndExitCode2) {
  testing_support::TempDir dir;
  const std::string d = dir.path().string();
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus", "prefs", "dump"},
      {"--dt", "-0.5", "prefs", "dump"},
      {"--dt", "abc", "prefs", "dump"},
      {"--seed", "x", "prefs", "dump"},
      {"--data-dir"},
      {"--data-dir", d},                         // no command
      {"--data-dir", d, "fly"},                  // unknown command
      {"--data-dir", d, "prefs"},                // missing sub-command
      {"--data-dir", d, "frames", "--count", "-3"},
      {"--data-dir", d, "frames", "--scene", "NoExiste"},
      {"--data-dir", d, "batch", "--races", "0"},
      {"--data-dir", d, "batch", "--jobs", "-2"},
      {"--data-dir", d, "batch", "--jobs", "0"},
      {"--data-dir", d, "batch", "--circuit", "16"},
      {"--data-dir", d, "batch", "--circuit", "Florida"},
      {"--data-dir", d, "batch", "--class", "3"},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    SCOPED_TRACE(joined);
    const SimRun r = Sim(args);
    EXPECT_EQ(r.code, sim::kExitUsage);
    EXPECT_NE(r.err.find("error"), std::string::npos);
    EXPECT_TRUE(r.out.empty());
  }
  // Unknown options show the usage.
  EXPECT_NE(Sim({"--bogus", "prefs", "dump"}).err.find("Usage"), std::string::npos);
}

TEST(SimCli, FramesReportsTheRunAndPrefsDumpPrintsTheStore) {
  testing_support::TempDir dir;
  const std::string d = dir.path().string();
  const SimRun frames = Sim({"--data-dir", d, "--dt", "0.02", "--seed", "9", "frames", "--count", "50"});
  ASSERT_EQ(frames.code, 0) << frames.err;
  const auto j = nlohmann::json::parse(frames.out);
  EXPECT_EQ(j["frames"], 50);
  EXPECT_EQ(j["seed"], 9);
  EXPECT_NEAR(j["sim_seconds"].get<double>(), 1.0, 1e-4);

  const SimRun dump = Sim({"--data-dir", d, "prefs", "dump"});
  ASSERT_EQ(dump.code, 0) << dump.err;
  EXPECT_TRUE(nlohmann::json::parse(dump.out).is_object());
}
