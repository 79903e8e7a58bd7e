#pragma once
// Runs the headless simulator's command line in-process, as a shell would run corvanta-sim, and
// keeps what it printed. For tests that link the simulator's command-line library.

#include <sstream>
#include <string>
#include <vector>

#include "corvanta-sim/SimCli.hpp"

namespace testing_support {

struct SimRun {
  int code;
  std::string out, err;
};

inline SimRun Sim(std::vector<std::string> args) {
  args.insert(args.begin(), "corvanta-sim");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int code = sim::RunSim(static_cast<int>(argv.size()), argv.data(), out, err);
  return {code, out.str(), err.str()};
}

}  // namespace testing_support
