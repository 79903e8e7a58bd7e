#pragma once
// Runs a program the way a player's desktop would (no shell), with a changed environment, and
// collects what it printed and how it ended.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace render_testing {

struct ProgramRun {
  int exit_code = -1;  // -1 when it was killed or did not start
  bool timed_out = false;
  double seconds = 0.0;  // wall time from start to exit
  std::string output;    // stdout and stderr together
};

// `environment` changes the inherited environment: a value sets the variable, none removes it.
ProgramRun RunProgram(const std::vector<std::string>& args,
                      const std::vector<std::pair<std::string, std::optional<std::string>>>& environment,
                      double timeout_seconds);

}  // namespace render_testing
