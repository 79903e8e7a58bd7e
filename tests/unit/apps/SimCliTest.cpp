/*
 * Drives the simulator's command line in-process through Sim and judges it by exit code, the two
 * output streams and what is left in the data folder. Each test works in a TempDir of its own.
 * Where a test calls Sim several times, the folder is what carries state from one command to the
 * next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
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
  // Each row is a full argument list without the program name. The a-file row needs a plain file
  // where a folder is expected, which is written after this table and before the loop. The long
  // seed is 2 to the 64th, one more than 64 bits can hold.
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
      {"--data-dir", d, "ui", "--scene", "NoExiste"},
      // Frames too long for a race to stay the same game, or no number at all.
      {"--data-dir", d, "--dt", "0.5", "prefs", "dump"},
      {"--data-dir", d, "--dt", "0.11", "frames"},
      {"--data-dir", d, "--dt", "nan", "frames"},
      {"--data-dir", d, "--dt", "0.00005", "frames"},
      // Seeds that would wrap around to another seed.
      {"--data-dir", d, "--seed", "-1", "prefs", "dump"},
      {"--data-dir", d, "--seed", "18446744073709551616", "prefs", "dump"},
      {"--data-dir", "", "prefs", "dump"},
      {"--data-dir", (dir.path() / "a-file").string(), "prefs", "dump"},
      {"--data-dir", d, "batch", "--races", "0"},
      {"--data-dir", d, "batch", "--jobs", "-2"},
      {"--data-dir", d, "batch", "--jobs", "0"},
      {"--data-dir", d, "batch", "--circuit", "16"},
      {"--data-dir", d, "batch", "--circuit", "Florida"},
      {"--data-dir", d, "batch", "--class", "3"},
  };
  { std::ofstream(dir.path() / "a-file") << "not a folder"; }
  for (const auto& args : cases) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    SCOPED_TRACE(joined);
    const SimRun r = Sim(args);
    EXPECT_EQ(r.code, sim::kExitUsage);
    EXPECT_NE(r.err.find("error"), std::string::npos);
    EXPECT_NE(r.err.find("Usage"), std::string::npos) << r.err;
    // An error belongs on the error stream alone, so a script reading standard output is not
    // handed half a result.
    EXPECT_TRUE(r.out.empty());
  }
  // Refused before the career was opened: no store was made.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite3"));
}

TEST(SimCli, FramesReportsTheRunAndPrefsDumpPrintsTheStore) {
  testing_support::TempDir dir;
  const std::string d = dir.path().string();
  const SimRun frames = Sim({"--data-dir", d, "--dt", "0.02", "--seed", "9", "frames", "--count", "50"});
  ASSERT_EQ(frames.code, 0) << frames.err;
  // The whole output must be one JSON document: parse throws on any stray text, which fails the
  // test.
  const auto j = nlohmann::json::parse(frames.out);
  EXPECT_EQ(j["frames"], 50);
  EXPECT_EQ(j["seed"], 9);
  // 50 frames of 0.02 s make 1 s; the tolerance is there because 0.02 has no exact binary form.
  EXPECT_NEAR(j["sim_seconds"].get<double>(), 1.0, 1e-4);

  const SimRun dump = Sim({"--data-dir", d, "prefs", "dump"});
  ASSERT_EQ(dump.code, 0) << dump.err;
  EXPECT_TRUE(nlohmann::json::parse(dump.out).is_object());
}

// A career saved by a newer version of the game: every command refuses it with a message before
// it runs, and not a byte of the folder changes.
TEST(SimCli, ACareerFromANewerVersionIsRefusedAndLeftUntouched) {
  testing_support::TempDir dir;
  const std::string d = dir.path().string();
  const std::filesystem::path store = dir.path() / "prefs.sqlite3";
  // One frame is enough to make a real store, which the test then alters.
  ASSERT_EQ(Sim({"--data-dir", d, "frames", "--count", "1"}).code, 0);
  std::string bytes;
  {
    // The block closes the reader before the same file is written again below.
    std::ifstream in(store, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Guards the write to byte 63 and asks for at least a complete SQLite header, which is 100 bytes
  // long.
  ASSERT_GE(bytes.size(), 100u);
  bytes[63] = 2;  // the schema version in the header, as a newer version leaves it
  {
    // Leaving this block flushes and closes the file; without that the commands below could read
    // an incomplete store.
    std::ofstream out(store, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // Sorted because directory_iterator promises no order. Comparing the names also catches files
  // left beside the store, such as a journal.
  const auto listing = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const auto names_before = listing();
  // One command that just prints the store, one that runs frames and one that runs a race: the
  // refusal must not depend on which is asked for.
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"prefs", "dump"}, {"frames", "--count", "5"}, {"race", "--json"}}) {
    std::vector<std::string> args = {"--data-dir", d};
    args.insert(args.end(), command.begin(), command.end());
    const SimRun r = Sim(args);
    EXPECT_EQ(r.code, sim::kExitCarreraInutilizable) << command[0];
    EXPECT_NE(r.err.find("newer version"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  std::ifstream in(store, std::ios::binary);
  // Compared once after the three commands, so a change made by any of them shows here.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), bytes);
  EXPECT_EQ(listing(), names_before);
}
