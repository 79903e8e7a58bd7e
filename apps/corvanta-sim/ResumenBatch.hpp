#pragma once
// The summary of a batch of races, for balancing, from the races' own results as `race --json`
// prints them: how the scripted user finishes, which grid slots win, pit stops, the user's lap
// times on each compound, engine failures, collisions, overtaking moves, cars stranded on the
// apron, and the slowest race.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sim {

class ResumenBatch {
 public:
  struct Fallo {
    std::uint64_t semilla;
    std::string motivo;
  };

  // The races in seed order, those that failed, the workers used and the wall time of the batch.
  ResumenBatch(const std::vector<nlohmann::json>& carreras, const std::vector<Fallo>& fallos, int procesos,
               double segundos_pared);

  nlohmann::json Json() const { return resumen_; }
  void EscribirTexto(std::ostream& out) const;

 private:
  nlohmann::json resumen_;
};

}  // namespace sim
