#pragma once
// `corvanta-sim batch`: many championship races for balancing, over worker processes. Race i of
// the batch is exactly the race that `corvanta-sim --seed S+i race` runs with the same options and
// the same saved career: every worker reads a copy of the career as it stood when the batch began
// and keeps whatever its race writes to itself, so no race sees another's points and the career on
// disk is left as it was. With `--circuit all` the races go round the season: race i on circuit
// i mod 16. The summary comes from the races' own results; `--json` prints it with every race's
// object as `race --json` prints it, in seed order, whatever order the workers finish in.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "corvanta-sim/SimRace.hpp"

namespace CLI {
class App;
}

namespace sim {

struct OpcionesBatch {
  static constexpr int todos_los_circuitos = -1;

  int clase = 0;
  int circuito = 0;  // season position, or todos_los_circuitos
  int dificultad = 0;
  std::string politica = "default";
  long carreras = 100;
  std::uint64_t semilla = 1;
  bool semilla_dada = false;  // otherwise the batch starts at the global --seed
  int procesos = 0;           // 0: one per core
  bool json = false;
};

// Adds the `batch` subcommand and its options to the command line.
CLI::App* AnadirComandoBatch(CLI::App& app, OpcionesBatch& opciones);

int EjecutarBatch(const OpcionesGlobales& globales, const OpcionesBatch& opciones, std::ostream& out,
                  std::ostream& err);

}  // namespace sim
