/*
 * Parses the command line, runs the one subcommand given and returns its exit code. RunSim binds
 * the options to local variables that CLI11 fills while parsing, then checks that the saved career
 * may be used, and then passes the filled options to the matching function. The prefs and frames
 * commands run here on an engine from MakeEngine; the other commands are handed to their own
 * functions. The career check has to stay between the parse, which supplies the data folder, and
 * the dispatch, which may open the career.
 */
#include "corvanta-sim/SimCli.hpp"

#include "corvanta-sim/SimBatch.hpp"
#include "corvanta-sim/SimRace.hpp"
#include "corvanta-sim/SimUi.hpp"
#include "corvanta-sim/SimSeason.hpp"
#include "corvanta-sim/ValidacionCli.hpp"
#include "driver/PoliticaUsuario.hpp"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.hpp"
#include "engine/prefs/Preferences.hpp"
#include "game/Principales/InformeCarrera.hpp"
#include "scenes/Registry.hpp"

namespace sim {
namespace {

using GlobalOptions = OpcionesGlobales;

// Installs the game before handing the engine back, so that a caller such as Frames can load a
// scene at once. The caller owns the engine.
std::unique_ptr<engine::Engine> MakeEngine(const GlobalOptions& options) {
  engine::EngineConfig config;
  config.data_dir = engine::ResolveDataDir(options.data_dir);
  config.seed = options.seed;
  config.fixed_delta = options.dt;
  auto e = std::make_unique<engine::Engine>(config);
  scenes::InstallGame(*e);
  return e;
}

// Everything that can refuse a run is checked before the career is opened (opening it rotates
// its backups): a career this version must not play.
int ComprobarAntesDeAbrir(const GlobalOptions& options, std::ostream& err) {
  // An empty string means the career may be opened; otherwise the string is the message for the
  // user.
  const std::string rechazo = engine::Preferences::Refusal(engine::ResolveDataDir(options.data_dir));
  if (!rechazo.empty()) {
    err << "error: " << rechazo << '\n';
    return kExitCarreraInutilizable;
  }
  return 0;
}

int PrefsDump(const GlobalOptions& options, std::ostream& out) {
  auto e = MakeEngine(options);
  out << engine::DumpPreferencesJson(e->prefs()) << '\n';
  return 0;
}

int Frames(const GlobalOptions& options, const std::string& scene, long count, std::ostream& out) {
  auto e = MakeEngine(options);
  e->scenes().LoadNow(scene);
  // The clock starts after the scene has loaded, so wall_seconds covers the frames alone. With a
  // count of 0 no frame is run and the report is still printed.
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < count; ++i) e->Step();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  nlohmann::json result = {{"scene", scene},
                           {"frames", count},
                           {"seed", options.seed},
                           {"sim_seconds", e->time().now()},
                           {"wall_seconds", wall}};
  out << result.dump() << '\n';
  return 0;
}

}  // namespace

int RunSim(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"corvanta-sim: the Corvanta game run headless, as fast as the machine allows"};
  // Exactly one subcommand is required; with none or two the parse fails and the usage is printed.
  app.require_subcommand(1);
  GlobalOptions options;
  app.add_option("--data-dir", options.data_dir, "Folder of the saved career (default: XDG data folder)")
      ->check(CarpetaDatos());
  app.add_option("--seed", options.seed, "Seed of the random draws (same seed, same run)")->check(SemillaDecimal());
  app.add_option("--dt", options.dt, "Seconds of game time per frame, 0.0001 to 0.1")->check(DuracionFotograma());

  auto* prefs = app.add_subcommand("prefs", "The preferences store");
  prefs->require_subcommand(1);
  prefs->add_subcommand("dump", "Print every stored key with its type and value as JSON");

  // These starting values are the defaults when an option is absent. The variables are bound by
  // reference, so they must live until the parse is done.
  std::string scene = scenes::kEscenaVacia;
  long count = 60;
  auto* frames = app.add_subcommand("frames", "Run frames of a scene and report the run as JSON");
  frames->add_option("--scene", scene, "Scene to load")->check(EscenaRegistrada());
  frames->add_option("--count", count, "Number of frames")->check(CLI::Range(0L, 100000000L));

  OpcionesCarrera carrera;
  auto* race = app.add_subcommand("race", "Run one championship race (or a training run) through the real race scene");
  race->add_option("--class", carrera.clase, "Car class: 0 STANDARD, 1 ENDURANCE, 2 HIGH SPEED")
      ->check(CLI::Range(0, 2));
  race->add_option("--circuit", carrera.circuito, "Season position of the circuit, 0-15")->check(CLI::Range(0, 15));
  race->add_option("--difficulty", carrera.dificultad, "0 amateur, 1 advanced, 2 professional")
      ->check(CLI::Range(0, 2));
  // The accepted names come from the driver's own list, so a new policy there is accepted here
  // without a change.
  std::vector<std::string> politicas(driver::NombresPoliticas().begin(), driver::NombresPoliticas().end());
  race->add_option("--policy", carrera.politica, "The scripted user: default or none")
      ->check(CLI::IsMember(politicas));
  race->add_flag("--json", carrera.json, "Print the result as one JSON object");
  race->add_option("--report", carrera.ruta_informe_svg, "Draw the race report (positions, lap times) into FILE.svg")
      ->type_name("FILE");
  // The option is kept so that --laps can depend on it: --laps without --training is a parse
  // error, since a championship race takes its laps from the game.
  auto* entrenamiento =
      race->add_flag("--training", carrera.entrenamiento, "A training run instead: the user's car alone on --circuit");
  race->add_option("--laps", carrera.vueltas_entrenamiento, "Laps of a training run before the user retires (default 5)")
      ->check(CLI::Range(1, InformeCarrera::vueltas_maximas))
      ->needs(entrenamiento);

  OpcionesBatch opciones_batch;
  auto* batch = AnadirComandoBatch(app, opciones_batch);
  OpcionesUi ui_opciones;
  auto* ui = RegistrarComandoUi(app, ui_opciones);

  OpcionesTemporada opciones_temporada;
  auto* season = AnadirComandoTemporada(app, opciones_temporada);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CLI11 signals a request for help by an exception derived from ParseError, so the two help
    // handlers must come before the general one. Otherwise --help would print an error and return
    // 2 instead of 0.
    out << app.help();
    return 0;
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::ParseError& e) {
    // Errors and the usage go to err, which leaves out free for results that another program may
    // parse.
    err << "error: " << e.what() << "\n\n" << app.help();
    return kExitUsage;
  }

  // Done after the parse because the data folder is known by then, and so that --help still works
  // with a career that cannot be used.
  if (const int rechazo = ComprobarAntesDeAbrir(options, err); rechazo != 0) return rechazo;
  // One subcommand exactly has been parsed, so the order of these tests does not matter.
  if (prefs->parsed()) return PrefsDump(options, out);
  if (frames->parsed()) return Frames(options, scene, count, out);
  if (race->parsed()) return EjecutarCarrera(options, carrera, out, err);
  if (batch->parsed()) return EjecutarBatch(options, opciones_batch, out, err);
  if (ui->parsed()) return EjecutarUi(options, ui_opciones, out, err);
  if (season->parsed()) return EjecutarTemporada(options, opciones_temporada, out, err);
  err << app.help();
  return kExitUsage;
}

}  // namespace sim
