#pragma once
// Runs the real corvanta-sim as a player's shell would (no shell in between), and lets a test
// kill it with SIGKILL at a moment of its choosing: the unlucky player's power cut.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace robustez {

// The simulator program the build made.
std::string ProgramaSimulador();

struct FinProceso {
  bool salio = false;      // ended by itself (exit), as opposed to a signal
  int codigo = -1;         // its exit code when it did
  int senal = 0;           // the signal that ended it otherwise
  bool agotado = false;    // still running at the deadline: killed by the test
  double segundos = 0.0;   // wall time from start to end
  std::string salida;      // what it printed on stdout
  std::string errores;     // and on stderr
};

class ProcesoSimulador {
 public:
  // Starts corvanta-sim with these arguments (the program name is added). With `sin_privilegios`
  // a root test run starts it as the unprivileged user "nobody", to whom a read-only folder is
  // read-only; false (and no process) when it could not be started.
  bool Iniciar(const std::vector<std::string>& argumentos, bool sin_privilegios = false);
  // Runs `cuerpo` in a child process instead (a copy of this one, started at once), whose exit
  // code is what it returns: to aim kills at one call without a program's start-up around it.
  bool IniciarFuncion(const std::function<int()>& cuerpo);
  ~ProcesoSimulador();

  void Matar();  // SIGKILL, as a power cut or `kill -9` would end it
  // Waits for its end, killing it at the deadline.
  FinProceso Esperar(double limite_segundos);

 private:
  bool PrepararSalida(std::string& salida, std::string& errores);

  pid_t pid_ = -1;
  std::filesystem::path carpeta_;  // its captured output
  double inicio_ = 0.0;
};

// Runs it to its end (or the deadline).
FinProceso Ejecutar(const std::vector<std::string>& argumentos, double limite_segundos, bool sin_privilegios = false);

// Sleeps this many microseconds, precisely enough to aim a kill within a start-up.
void Dormir(long microsegundos);

// Whether a child started without privileges can drop them here (a root run that cannot may
// not test a read-only folder).
bool PuedeQuitarPrivilegios();

}  // namespace robustez
