#pragma once
// The headless simulator's command line, kept apart from main() so tests can drive it.
//
//   corvanta-sim [--data-dir DIR] [--seed N] [--dt SECONDS] COMMAND ...
//     prefs dump                  the preferences store as JSON
//     frames [--scene NAME] [--count N]
//                                 runs N frames of a scene and reports the run as JSON
//
// Bad input prints a clear error and the usage on stderr and returns 2, before anything runs.
// A career this version must not play (saved by a newer version, or unreadable) is refused with a
// message and exit code 4, before anything runs; the file is left untouched.

#include <iosfwd>

namespace sim {

inline constexpr int kExitUsage = 2;
inline constexpr int kExitCarreraInutilizable = 4;

int RunSim(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace sim
