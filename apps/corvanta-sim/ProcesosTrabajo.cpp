/*
 * Keeps up to a set number of forked workers busy and collects their output from a single loop.
 * Lanzar makes two pipes and forks; the child goes into CorrerEnTrabajador and never comes back,
 * while the parent keeps the read ends in a Trabajador. Ejecutar sleeps in poll, lets Leer take
 * what has arrived, and once both pipes of a worker have ended it reaps the process, reports the
 * result and gives the place to the next job.
 */
#include "corvanta-sim/ProcesosTrabajo.hpp"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

namespace sim {
namespace {

constexpr std::size_t kBloqueLectura = 16384;  // bytes read from a worker's pipe at once

struct Trabajador {
  pid_t pid = -1;
  int salida = -1;   // read ends of the worker's stdout and stderr pipes; -1 once at their end
  int errores = -1;
  ProcesosTrabajo::Resultado resultado;
};

void EscribirTodo(int fd, const std::string& texto) {
  const char* p = texto.data();
  std::size_t quedan = texto.size();
  while (quedan > 0) {
    // A write may take only part of the text, so the rest is offered again from where it stopped.
    const ssize_t n = ::write(fd, p, quedan);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    quedan -= static_cast<std::size_t>(n);
  }
}

// Reads what is there; closes the pipe at its end.
void Leer(int& fd, std::string& destino) {
  char bloque[kBloqueLectura];
  const ssize_t n = ::read(fd, bloque, sizeof bloque);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // Zero is the end of the pipe, and a lasting error is treated the same way. The -1 keeps the
  // descriptor out of the next poll and counts towards the worker being finished.
  if (n <= 0) {
    ::close(fd);
    fd = -1;
    return;
  }
  destino.append(bloque, static_cast<std::size_t>(n));
}

[[noreturn]] void CorrerEnTrabajador(int indice, const ProcesosTrabajo::Trabajo& trabajo, int salida, int errores) {
  // Anything the game itself writes to the standard streams goes to the parent too.
  ::dup2(salida, STDOUT_FILENO);
  ::dup2(errores, STDERR_FILENO);
  ::close(salida);
  ::close(errores);
  std::ostringstream out, err;
  // Only the low eight bits of the code reach the parent: a job that returns -1 is reported as
  // exit code 255.
  const int codigo = trabajo(indice, out, err);
  EscribirTodo(STDOUT_FILENO, out.str());
  EscribirTodo(STDERR_FILENO, err.str());
  // Straight out: the parent's buffered output, exit handlers and static destructors are the
  // parent's, not the worker's.
  std::fflush(stdout);
  std::fflush(stderr);
  ::_exit(codigo & 0xff);
}

bool Lanzar(int indice, const ProcesosTrabajo::Trabajo& trabajo, Trabajador& t) {
  t.resultado = ProcesosTrabajo::Resultado{};
  t.resultado.indice = indice;
  int tubo_salida[2];
  int tubo_errores[2];
  if (::pipe(tubo_salida) != 0) {
    t.resultado.motivo = std::string("could not make a pipe: ") + std::strerror(errno);
    return false;
  }
  if (::pipe(tubo_errores) != 0) {
    t.resultado.motivo = std::string("could not make a pipe: ") + std::strerror(errno);
    ::close(tubo_salida[0]);
    ::close(tubo_salida[1]);
    return false;
  }
  // Text still buffered here would be copied into the child by the fork and written a second time
  // when the child flushes.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(tubo_salida[0]);
    ::close(tubo_errores[0]);
    CorrerEnTrabajador(indice, trabajo, tubo_salida[1], tubo_errores[1]);
  }
  ::close(tubo_salida[1]);
  ::close(tubo_errores[1]);
  // The parent's write ends are closed by now, whether or not the fork worked. Left open, they
  // would keep the pipes from ever reaching their end, and later workers would inherit them.
  if (pid < 0) {
    t.resultado.motivo = std::string("could not start a worker process: ") + std::strerror(errno);
    ::close(tubo_salida[0]);
    ::close(tubo_errores[0]);
    return false;
  }
  t.pid = pid;
  t.salida = tubo_salida[0];
  t.errores = tubo_errores[0];
  t.resultado.lanzado = true;
  return true;
}

void Recoger(Trabajador& t) {
  int estado = 0;
  while (::waitpid(t.pid, &estado, 0) < 0 && errno == EINTR) {
  }
  // A worker ended by a signal keeps `codigo` at -1, and one that exited keeps `senal` at 0.
  if (WIFEXITED(estado)) t.resultado.codigo = WEXITSTATUS(estado);
  if (WIFSIGNALED(estado)) t.resultado.senal = WTERMSIG(estado);
  t.pid = -1;
}

}  // namespace

std::string ProcesosTrabajo::Resultado::Descripcion() const {
  if (!lanzado) return motivo;
  if (senal != 0) {
    const char* nombre = ::strsignal(senal);
    return "killed by signal " + std::to_string(senal) + (nombre ? std::string(" (") + nombre + ")" : std::string());
  }
  return "exit code " + std::to_string(codigo);
}

void ProcesosTrabajo::Ejecutar(int numero, int procesos, const Trabajo& trabajo, const AlTerminar& al_terminar) {
  if (procesos < 1) procesos = 1;
  std::vector<Trabajador> vivos;
  vivos.reserve(static_cast<std::size_t>(procesos));
  std::vector<pollfd> esperas;
  int siguiente = 0;
  while (siguiente < numero || !vivos.empty()) {
    while (siguiente < numero && static_cast<int>(vivos.size()) < procesos) {
      Trabajador t;
      if (Lanzar(siguiente, trabajo, t)) {
        vivos.push_back(std::move(t));
      } else {
        // A job that could not be started is reported at once and not tried again; the index moves
        // on either way.
        al_terminar(t.resultado);
      }
      ++siguiente;
    }
    if (vivos.empty()) continue;

    // Rebuilt on each round, because pipes close and workers come and go.
    esperas.clear();
    for (const Trabajador& t : vivos) {
      for (int fd : {t.salida, t.errores}) {
        if (fd >= 0) esperas.push_back({fd, POLLIN, 0});
      }
    }
    if (::poll(esperas.data(), esperas.size(), -1) < 0) {
      if (errno == EINTR) continue;
      // Nothing more can be heard from the workers: each is waited for and reported as it is.
      for (Trabajador& t : vivos) {
        for (int* fd : {&t.salida, &t.errores}) {
          if (*fd >= 0) ::close(*fd);
          *fd = -1;
        }
      }
    }
    // The entries were added in this same order, skipping closed pipes, so one running index
    // matches them up. With a first worker at {5, -1} and a second at {7, 9}, the entries are 5,
    // 7, 9: the first worker uses entry 0, the second 1 and 2.
    std::size_t e = 0;
    for (Trabajador& t : vivos) {
      if (e >= esperas.size()) break;
      for (int* fd : {&t.salida, &t.errores}) {
        if (*fd < 0) continue;
        // Any event leads to a read, not just POLLIN: a pipe whose writer is gone may show only
        // POLLHUP, and the read is what finds its end.
        const short eventos = esperas[e++].revents;
        if (eventos != 0) Leer(*fd, fd == &t.salida ? t.resultado.salida : t.resultado.errores);
      }
    }
    // A worker whose two pipes are at their end has exited, or is about to.
    for (std::size_t k = 0; k < vivos.size();) {
      Trabajador& t = vivos[k];
      if (t.salida >= 0 || t.errores >= 0) {
        ++k;
        continue;
      }
      // Reaping comes first because it fills in the exit status the callback reads, and the erase
      // comes last because `t` refers into the vector. `k` stays put, since the next worker slides
      // into its place.
      Recoger(t);
      al_terminar(t.resultado);
      vivos.erase(vivos.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
}

}  // namespace sim
