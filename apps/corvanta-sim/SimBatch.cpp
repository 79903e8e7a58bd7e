/*
 * Runs many races in worker processes and folds their JSON results into one summary. EjecutarBatch
 * checks the options, reads the saved career once and hands race numbers to ProcesosTrabajo. Each
 * worker builds its own engine in CarreraDelBatch, plays one race and prints it as JSON, which the
 * parent parses into the slot of that race number. The slots are then walked in order, so the
 * output does not depend on which worker ends first. The career has to be read before the workers
 * start, because they all play from that one copy.
 */
#include "corvanta-sim/SimBatch.hpp"
#include "corvanta-sim/ValidacionCli.hpp"

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "driver/PoliticaUsuario.hpp"
#include "corvanta-sim/ProcesosTrabajo.hpp"
#include "corvanta-sim/ResumenBatch.hpp"
#include "corvanta-sim/SimCli.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/Preferences.hpp"

namespace sim {
namespace {

// Shared by the check of --circuit and by the modulo that sends races round the season, so both
// agree on the range 0 to 15.
constexpr int kCircuitos = 16;
constexpr long kCarrerasMaximas = 1000000;
constexpr int kProcesosMaximos = 1024;
constexpr int kExitFallo = 1;

int ProcesosPorDefecto() {
  // The library may answer 0 when it cannot tell the number of cores; one worker is used then.
  const unsigned n = std::thread::hardware_concurrency();
  return n > 0 ? static_cast<int>(n) : 1;
}

// The career every race reads, as it stands now, copied into a store of the worker's own.
void CopiarCarrera(const std::vector<engine::Preferences::Entry>& carrera, engine::Preferences& destino) {
  for (const engine::Preferences::Entry& e : carrera) {
    // An entry holds one type at a time, so one of these tests at most matches and the key is
    // stored with the type it had.
    if (const int* i = std::get_if<int>(&e.value)) destino.SetInt(e.key, *i);
    if (const float* f = std::get_if<float>(&e.value)) destino.SetFloat(e.key, *f);
    if (const std::string* s = std::get_if<std::string>(&e.value)) destino.SetString(e.key, *s);
  }
}

// Race i of the batch, in a worker: `race --json` on a store of its own.
int CarreraDelBatch(const OpcionesGlobales& globales, const OpcionesBatch& o,
                    const std::vector<engine::Preferences::Entry>& carrera, int i, std::ostream& out,
                    std::ostream& err) {
  engine::EngineConfig config;  // no data folder: the copy of the career lives in the worker's memory
  // The seed depends on the race number and not on the worker: with a first seed of 100, race 7
  // runs with 107 whatever the number of jobs.
  config.seed = o.semilla + static_cast<std::uint64_t>(i);
  config.fixed_delta = globales.dt;
  config.presentation = false;  // as `race` runs it
  engine::Log::SetLevel(engine::LogLevel::Warn);
  engine::Engine motor(config);
  // The career has to be in place before CorrerCarrera prepares the race on this engine.
  CopiarCarrera(carrera, motor.prefs());
  OpcionesCarrera c;
  c.clase = o.clase;
  // With all circuits, race 0 runs on circuit 0, race 15 on 15, race 16 on 0 again and race 17 on
  // 1.
  c.circuito = o.circuito == OpcionesBatch::todos_los_circuitos ? i % kCircuitos : o.circuito;
  c.dificultad = o.dificultad;
  c.politica = o.politica;
  // The parent parses this worker's output as JSON. Progress lines are turned off because the
  // parent counts finished races itself, and because the last line on the worker's error stream is
  // taken as the reason for a failure.
  c.json = true;
  c.progreso = false;
  // A batch is for balancing: its races keep their results, not their lap-by-lap report.
  c.informe = false;
  return CorrerCarrera(motor, c, out, err);
}

// The last line a failed worker wrote to its standard error: usually what went wrong.
std::string UltimaLinea(const std::string& texto) {
  // Trailing line breaks are skipped first, so "a\nb\r\n" gives "b". Text that is empty or holds
  // nothing but line breaks gives an empty string, which the caller tests for.
  const std::size_t fin = texto.find_last_not_of("\r\n");
  if (fin == std::string::npos) return {};
  const std::size_t salto = texto.rfind('\n', fin);
  const std::size_t inicio = salto == std::string::npos ? 0 : salto + 1;
  return texto.substr(inicio, fin + 1 - inicio);
}

// Comparing the buffers tells whether err really is the process's standard error. A string stream
// passed by a test fails the comparison and gets no progress line, even when the test runs in a
// terminal.
bool EsTerminal(const std::ostream& err) { return err.rdbuf() == std::cerr.rdbuf() && ::isatty(STDERR_FILENO); }

}  // namespace

// The options are bound to o by reference and filled in when the app parses, so o must outlive the
// parse.
CLI::App* AnadirComandoBatch(CLI::App& app, OpcionesBatch& o) {
  auto* batch = app.add_subcommand("batch", "Run many championship races over worker processes and summarise them");
  batch->add_option("--class", o.clase, "Car class: 0 STANDARD, 1 ENDURANCE, 2 HIGH SPEED")->check(CLI::Range(0, 2));
  batch
      ->add_option_function<std::string>(
          "--circuit",
          [&o](const std::string& valor) {
            // The check below runs before this callback and lets through "all" or a number under
            // 16, so stoi has digits to read.
            o.circuito = valor == "all" ? OpcionesBatch::todos_los_circuitos : std::stoi(valor);
          },
          "Season position of the circuit, 0-15, or all (race i on circuit i mod 16)")
      ->check(CLI::Validator(
          [](std::string& valor) -> std::string {
            if (valor == "all") return {};
            // The length is tested before stoi, so the number cannot overflow. "7" and "07" pass;
            // "16", "-1" and an empty value are refused. For CLI11 an empty answer means the value
            // is accepted.
            if (!valor.empty() && valor.size() <= 2 && valor.find_first_not_of("0123456789") == std::string::npos &&
                std::stoi(valor) < kCircuitos) {
              return {};
            }
            return "unknown circuit '" + valor + "': give a season position 0-15 or all";
          },
          "0-15|all"));
  batch->add_option("--difficulty", o.dificultad, "0 amateur, 1 advanced, 2 professional")->check(CLI::Range(0, 2));
  std::vector<std::string> politicas(driver::NombresPoliticas().begin(), driver::NombresPoliticas().end());
  batch->add_option("--policy", o.politica, "The scripted user: default or none")->check(CLI::IsMember(politicas));
  batch->add_option("--races", o.carreras, "Number of races")->check(CLI::Range(1L, kCarrerasMaximas));
  batch
      ->add_option_function<std::uint64_t>(
          "--seed",
          [&o](const std::uint64_t& s) {
            o.semilla = s;
            // Sets a given seed apart from the default, so that --seed 1 after the subcommand
            // still wins over the global seed.
            o.semilla_dada = true;
          },
          "Seed of the first race; race i runs with seed S+i (default: the global --seed)")
      ->check(SemillaDecimal());
  batch->add_option("--jobs", o.procesos, "Worker processes (default: one per core)")
      ->check(CLI::Range(1, kProcesosMaximos));
  batch->add_flag("--json", o.json, "Print the summary and every race's result as one JSON object");
  return batch;
}

int EjecutarBatch(const OpcionesGlobales& globales, const OpcionesBatch& opciones, std::ostream& out,
                  std::ostream& err) {
  // A copy, so the seed can be settled here without changing the caller's options.
  OpcionesBatch o = opciones;
  if (!o.semilla_dada) o.semilla = globales.seed;
  // The command line already enforces these limits; the tests here cover callers that fill in the
  // options themselves.
  if (o.carreras < 1) {
    err << "error: a batch needs at least one race\n";
    return kExitUsage;
  }
  if (o.procesos < 0) {
    err << "error: --jobs must be at least 1\n";
    return kExitUsage;
  }
  // The policy made here is thrown away. It only shows that the name exists, so a wrong one is
  // refused once instead of failing every race.
  if (!driver::CrearPolitica(o.politica)) {
    err << "error: no user policy named '" << o.politica << "'\n";
    return kExitUsage;
  }
  const int carreras = static_cast<int>(o.carreras);
  // There is no use for more workers than races: 3 races on 8 cores start 3 processes.
  const int procesos = std::min(o.procesos > 0 ? o.procesos : ProcesosPorDefecto(), carreras);

  // The career as it stands: read once, before any race runs.
  std::vector<engine::Preferences::Entry> carrera;
  {
    auto almacen = engine::Preferences::Open(engine::ResolveDataDir(globales.data_dir));
    carrera = almacen->Entries();
  }

  // One slot per race in both lists, indexed by race number. An empty string in fallos marks a
  // race that went well.
  std::vector<nlohmann::json> resultados(static_cast<std::size_t>(carreras));
  std::vector<std::string> fallos(static_cast<std::size_t>(carreras));
  const bool progreso = EsTerminal(err);
  int terminadas = 0;
  const auto inicio = std::chrono::steady_clock::now();
  const auto segundos = [&inicio] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  };
  // Text still in a buffer when a process is copied could be written out by both copies, so both
  // streams are emptied first.
  out.flush();
  err.flush();
  ProcesosTrabajo::Ejecutar(
      carreras, procesos,
      [&](int i, std::ostream& o_trabajo, std::ostream& e_trabajo) {
        // This runs in the worker process. Changes to variables there do not reach the parent; the
        // result travels through the two streams and the exit state.
        return CarreraDelBatch(globales, o, carrera, i, o_trabajo, e_trabajo);
      },
      [&](const ProcesosTrabajo::Resultado& r) {
        const auto k = static_cast<std::size_t>(r.indice);
        if (r.Correcto()) {
          // Parsing without exceptions gives a discarded value on bad text. That is not an object,
          // so broken output becomes a failed race and the batch goes on.
          nlohmann::json j = nlohmann::json::parse(r.salida, nullptr, false);
          if (j.is_object()) {
            resultados[k] = std::move(j);
          } else {
            fallos[k] = "its result was not a JSON object";
          }
        } else {
          const std::string ultima = UltimaLinea(r.errores);
          fallos[k] = r.Descripcion() + (ultima.empty() ? std::string() : ": " + ultima);
        }
        ++terminadas;
        if (progreso) {
          // The carriage return redraws the same line each time. The floor of a millisecond keeps
          // the division away from zero.
          err << "\rbatch: " << terminadas << "/" << carreras << " races, "
              << static_cast<int>(terminadas / std::max(segundos(), 1e-3)) << " races/s " << std::flush;
        }
      });
  const double pared = segundos();
  if (progreso) err << '\n';

  std::vector<nlohmann::json> carreras_bien;
  std::vector<ResumenBatch::Fallo> lista_fallos;
  for (int i = 0; i < carreras; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::uint64_t semilla = o.semilla + static_cast<std::uint64_t>(i);
    // Walking by race number puts both lists in seed order.
    if (!fallos[k].empty()) {
      lista_fallos.push_back({semilla, fallos[k]});
      err << "error: the race with seed " << semilla << " failed: " << fallos[k] << '\n';
    } else {
      carreras_bien.push_back(std::move(resultados[k]));
    }
  }
  const ResumenBatch resumen(carreras_bien, lista_fallos, procesos, pared);
  nlohmann::json sumario = resumen.Json();
  sumario["class"] = o.clase;
  sumario["circuit"] = o.circuito == OpcionesBatch::todos_los_circuitos ? nlohmann::json("all") : nlohmann::json(o.circuito);
  sumario["difficulty"] = o.dificultad;
  sumario["policy"] = o.politica;
  sumario["first_seed"] = o.semilla;
  if (o.json) {
    nlohmann::json j = {{"summary", sumario}, {"races", carreras_bien}};
    out << j.dump(2) << '\n';
  } else {
    // The last seed is included: 100 races from seed 1 print as 1-100.
    out << "class " << o.clase << ", circuit " << sumario["circuit"].dump() << ", difficulty " << o.dificultad
        << ", policy " << o.politica << ", seeds " << o.semilla << "-" << o.semilla + static_cast<std::uint64_t>(carreras - 1)
        << '\n';
    resumen.EscribirTexto(out);
  }
  // One failed race is enough for exit code 1, but the summary of the others has already been
  // printed.
  return lista_fallos.empty() ? 0 : kExitFallo;
}

}  // namespace sim
