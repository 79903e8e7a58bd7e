/*
 * Forks a child, sends its output to files in a private scratch folder, and gathers exit status,
 * output and timing into one result. A start method must come first: it creates the folder, notes
 * the start time and stores the pid that killing and waiting rely on. Waiting reaps the child and
 * clears that pid, so a second wait returns a default result. Destroying the object kills a child
 * not yet waited for and removes the folder.
 */
#include "tests/robustness/ProcesoSimulador.hpp"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

namespace robustez {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNadie = 65534;  // "nobody"
// A failure after the fork cannot reach the caller of Iniciar, which has already returned true; it
// shows up as codigo 127 from Esperar.
constexpr int kSalidaSinArrancar = 127;

double Ahora() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string Leer(const fs::path& archivo) {
  std::ifstream in(archivo, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool QuitarPrivilegios() {
  if (geteuid() != 0) return true;
  // The order matters: dropping groups and setting the gid need root, which setuid gives up for
  // good, so it goes last.
  return setgroups(0, nullptr) == 0 && setgid(kNadie) == 0 && setuid(kNadie) == 0;
}

}  // namespace

std::string ProgramaSimulador() { return CORVANTA_SIM_PROGRAM; }

bool ProcesoSimulador::PrepararSalida(std::string& salida, std::string& errores) {
  static std::atomic<int> contador{0};
  std::error_code ec;
  carpeta_ = fs::temp_directory_path(ec) / ("corvanta-robustez-" + std::to_string(getpid()) + "-" +
                                            std::to_string(contador++) + "-" + std::to_string(std::random_device{}()));
  fs::create_directories(carpeta_, ec);
  salida = (carpeta_ / "stdout").string();
  errores = (carpeta_ / "stderr").string();
  return !ec;
}

bool ProcesoSimulador::IniciarFuncion(const std::function<int()>& cuerpo) {
  std::string salida, errores;
  if (!PrepararSalida(salida, errores)) return false;
  // The child inherits a copy of the stdio buffers; emptying them first keeps the parent's pending
  // text out of the child's captured output.
  std::fflush(nullptr);
  inicio_ = Ahora();
  pid_ = fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    const int out = open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) dup2(out, 1);
    if (err >= 0) dup2(err, 2);
    _exit(cuerpo());
  }
  return true;
}

bool ProcesoSimulador::Iniciar(const std::vector<std::string>& argumentos, bool sin_privilegios) {
  std::string salida, errores;
  if (!PrepararSalida(salida, errores)) return false;
  const std::string programa = ProgramaSimulador();
  std::vector<std::string> todos = {programa};
  todos.insert(todos.end(), argumentos.begin(), argumentos.end());
  std::vector<char*> argv;
  for (std::string& a : todos) argv.push_back(a.data());
  argv.push_back(nullptr);

  inicio_ = Ahora();
  pid_ = fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int out = open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int nada = open("/dev/null", O_RDONLY);
    if (out < 0 || err < 0 || nada < 0) _exit(kSalidaSinArrancar);
    dup2(nada, 0);
    dup2(out, 1);
    dup2(err, 2);
    // Dropped only after the output files are open, since they lie in a folder the original user
    // created.
    if (sin_privilegios && !QuitarPrivilegios()) _exit(kSalidaSinArrancar);
    execv(programa.c_str(), argv.data());
    _exit(kSalidaSinArrancar);
  }
  return true;
}

ProcesoSimulador::~ProcesoSimulador() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    // Reaping leaves no zombie and ensures the child has stopped writing before its folder goes.
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ec;
  if (!carpeta_.empty()) fs::remove_all(carpeta_, ec);
}

void ProcesoSimulador::Matar() {
  if (pid_ > 0) kill(pid_, SIGKILL);
}

FinProceso ProcesoSimulador::Esperar(double limite_segundos) {
  FinProceso fin;
  if (pid_ <= 0) return fin;
  int estado = 0;
  // The deadline counts from the start of the process, not from this call, so time spent before
  // Esperar uses it up.
  const double limite = inicio_ + limite_segundos;
  for (;;) {
    const pid_t listo = waitpid(pid_, &estado, WNOHANG);
    if (listo == pid_) break;
    if (Ahora() > limite) {
      fin.agotado = true;
      kill(pid_, SIGKILL);
      waitpid(pid_, &estado, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Once reaped, the pid may be reused by the system; clearing it stops Matar and the destructor
  // from signalling a stranger.
  pid_ = -1;
  fin.segundos = Ahora() - inicio_;
  fin.salio = WIFEXITED(estado);
  fin.codigo = fin.salio ? WEXITSTATUS(estado) : -1;
  // A child ended by SIGKILL gives salio false, codigo -1 and senal 9.
  fin.senal = WIFSIGNALED(estado) ? WTERMSIG(estado) : 0;
  fin.salida = Leer(carpeta_ / "stdout");
  fin.errores = Leer(carpeta_ / "stderr");
  return fin;
}

FinProceso Ejecutar(const std::vector<std::string>& argumentos, double limite_segundos, bool sin_privilegios) {
  ProcesoSimulador proceso;
  if (!proceso.Iniciar(argumentos, sin_privilegios)) return {};
  return proceso.Esperar(limite_segundos);
}

void Dormir(long microsegundos) {
  timespec espera{microsegundos / 1000000, (microsegundos % 1000000) * 1000};
  // An interrupted sleep writes the time left back into espera, so the loop resumes rather than
  // restarts. 1500000 microseconds begin as 1 s and 500000000 ns.
  while (clock_nanosleep(CLOCK_MONOTONIC, 0, &espera, &espera) == EINTR) {
  }
}

bool PuedeQuitarPrivilegios() {
  const pid_t hijo = fork();
  // Tried in a throwaway child because the drop cannot be undone in the test process.
  if (hijo == 0) _exit(QuitarPrivilegios() ? 0 : 1);
  int estado = 0;
  waitpid(hijo, &estado, 0);
  return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

}  // namespace robustez
