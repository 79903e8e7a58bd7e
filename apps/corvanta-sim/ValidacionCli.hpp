#pragma once
// The checks the simulator's command line makes while it is read, so that bad input is refused,
// with a clear message and the usage, before the career is opened (opening it rotates its
// backups) and before anything runs. Every subcommand attaches the ones its options need.

#include <CLI/CLI.hpp>

namespace sim {

// The frame times at which a race is the same game. Measured over both seeds of four races of the
// three classes: from 0.0001 s to 0.2 s every race ends in its usual time with its usual stops
// (0.2 s already runs a little long); at 0.3 s races take a third longer with a stop more per car,
// from 0.5 s cars stop 8-11 times, and from 0.6 s a race never ends. The limit keeps a margin.
inline constexpr float kMinFrameSeconds = 1e-4f;
inline constexpr float kMaxFrameSeconds = 0.1f;

// --dt: a finite number of seconds within the frame times above.
CLI::Validator DuracionFotograma();
// --seed: a decimal number 0 to 2^64 - 1, nothing else (no sign, no wrap-around).
CLI::Validator SemillaDecimal();
// --data-dir: a folder, or a path where one can be made; not empty, not a file.
CLI::Validator CarpetaDatos();
// --scene: the name of a scene the game has (scenes::EsEscenaDelJuego).
CLI::Validator EscenaRegistrada();

}  // namespace sim
