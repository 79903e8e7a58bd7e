#pragma once
// Runs numbered jobs in worker processes, a few at a time, for the simulator's batch of races.
// Each job runs in a child process of its own, forked from this one (no program is loaded and no
// shell is involved): it starts from this process's state as it was before any job ran, runs the
// job's function, and hands back everything it wrote and its exit status. A job that crashes or
// fails takes only itself down; the others' results are kept.

#include <functional>
#include <iosfwd>
#include <string>

namespace sim {

class ProcesosTrabajo {
 public:
  struct Resultado {
    int indice = 0;
    bool lanzado = false;  // false: no worker could be started (see `motivo`)
    int codigo = -1;       // the exit code, when the worker exited
    int senal = 0;         // the signal that ended the worker, when one did
    std::string salida;    // what the job wrote to its standard output
    std::string errores;   // and to its standard error
    std::string motivo;    // why it did not run, when it did not

    bool Correcto() const { return lanzado && senal == 0 && codigo == 0; }
    // "exit code 1", "killed by signal 11 (Segmentation fault)", or why it did not run.
    std::string Descripcion() const;
  };

  // In a worker: runs job `indice`, writing its output to `out` and `err`; returns the exit code.
  using Trabajo = std::function<int(int indice, std::ostream& out, std::ostream& err)>;
  // In this process, as each job ends (in the order they end).
  using AlTerminar = std::function<void(const Resultado& resultado)>;

  // Runs jobs 0..numero-1 with at most `procesos` workers alive at once.
  static void Ejecutar(int numero, int procesos, const Trabajo& trabajo, const AlTerminar& al_terminar);
};

}  // namespace sim
