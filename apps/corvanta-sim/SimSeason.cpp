/*
 * Plays championship races by pressing the game's own buttons on an engine that shows nothing, and
 * reports what each race did to the career. EjecutarTemporada makes the policy and the engine,
 * JugarTemporada walks the screens race by race and fills a ResultadoTemporada, and one of two
 * printers turns that into a table or JSON. Many figures live in static game data that the next
 * screens change, so the point of the loop where each one is read matters. A screen that gets
 * stuck leaves its reason in PantallasTemporada and the function returns false, which ends the
 * season there.
 */
#include "corvanta-sim/SimSeason.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <ostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "corvanta-sim/PantallasTemporada.hpp"
#include "corvanta-sim/PoliticaTemporada.hpp"
#include "driver/PoliticaUsuario.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/Preferences.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/LogicaEscenas/LogicaEscenaResultadoEtapa.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/Referencias.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "scenes/EscenaJuego.hpp"
#include "scenes/Registry.hpp"

namespace sim {
namespace {

// One race per circuit, so this is also the season position that stands for a finished season:
// positions 0 to 15 are races still to run, 16 is past the last.
constexpr int kCarrerasTemporada = DatosGenerales::numero_circuitos;
constexpr int kCarrerasMaximas = 1000;  // the longest run the command accepts
constexpr int kPlayers = DatosGenerales::numero_players;
constexpr int kLogros = DatosEstadisticos::numero_logros;
// A race that has not ended after this much game time is stuck: report it rather than spin.
constexpr double kTiempoMaximoCarrera = 4.0 * 3600.0;  // seconds of game time
// A panel that pauses the race and that the scripted user never closes would freeze it for good.
constexpr long kFotogramasMaximosEnPausa = 36000;  // ten minutes of frames at 60 per second
// The results screen announces each new achievement for 2 s: forty of them, with room to spare.
constexpr float kEsperaResultados = 120.0f;  // game seconds
constexpr double kProgresoCadaSegundos = 1.0;  // wall seconds between progress lines

// Indexed by the class number, so the order must stay that of the --class option: 0, 1, 2.
const std::array<const char*, DatosGenerales::numero_clases_coche> kNombresClases = {"STANDARD", "ENDURANCE",
                                                                                    "HIGH SPEED"};

// isatty speaks of descriptor 2 alone, so `err` must first be shown to write to the same buffer as
// std::cerr; a string stream gives false even when the process has a terminal.
bool EsTerminal(const std::ostream& err) { return err.rdbuf() == std::cerr.rdbuf() && ::isatty(STDERR_FILENO); }

// Race index 0 is the user and the AI names count from 0, so race index 3 is AI name 2.
std::string NombrePiloto(int indice_carrera) {
  return indice_carrera == 0 ? DatosPilotos::GetNombrePilotoPlayer() : DatosPilotos::GetNombresPilotosIA(indice_carrera - 1);
}

// Returns a copy of the flags, so one taken earlier can be compared with one taken later.
std::array<bool, kLogros> Logros(int clase) {
  std::array<bool, kLogros> logros{};
  for (int i = 0; i < kLogros; ++i) logros[static_cast<std::size_t>(i)] = DatosEstadisticos::GetLogrosDesbloqueados(i, clase);
  return logros;
}

// The main menu's championship button, once the panels a first start opens (the language, the
// welcome tip) are closed.
bool AbrirCampeonato(PantallasTemporada& p) {
  // The wait is in game seconds and is turned into frames here, so a smaller fixed delta gives
  // more tries over the same game time.
  const long limite = static_cast<long>(PantallasTemporada::espera_maxima / p.motor().config().fixed_delta);
  for (long f = 0; f < limite; ++f) {
    // The championship button is tried first in each frame; while it cannot be pressed, a panel's
    // close button is tried instead, and the frame then run lets the game act on it.
    if (p.PulsarSiPuede("BotonEscenaCampeonato")) return p.EsperarEscena(NombresEscenas::previa_partida);
    p.PulsarSiPuede("BotonCerrarMenus");
    p.Fotograma();
  }
  p.Fallo("in the main menu, the championship button never came");
  return false;
}

// The race, frame by frame with the scripted user, until the race scene gives way to the next.
bool Correr(PantallasTemporada& p, driver::PoliticaUsuario& usuario, bool progreso, int carrera, int carreras,
            std::ostream& err) {
  engine::Engine& motor = p.motor();
  // The engine's clock runs on through the whole season, so the limit below is measured from this
  // race's own start.
  const double inicio_carrera = motor.time().now();
  const auto inicio = std::chrono::steady_clock::now();
  double siguiente_progreso = kProgresoCadaSegundos;
  long fotogramas = 0;
  long en_pausa = 0;
  // The caller has already waited for the race scene; in any other scene this loop would end at
  // once and report a race that was run.
  while (p.escena().starts_with(scenes::kPrefijoEscenaCarrera)) {
    // Counts paused frames in a row: one frame with a time scale other than zero sets it back to
    // 0, so short pauses do not add up. The 36001st paused frame in a row is the one that fails.
    en_pausa = motor.time().timeScale() == 0.0f ? en_pausa + 1 : 0;
    if (en_pausa > kFotogramasMaximosEnPausa) {
      p.Fallo("the race stayed paused for " + std::to_string(kFotogramasMaximosEnPausa) + " frames");
      return false;
    }
    if (motor.time().now() - inicio_carrera > kTiempoMaximoCarrera) {
      p.Fallo("the race did not end within " + std::to_string(static_cast<long>(kTiempoMaximoCarrera)) +
              " s of game time");
      return false;
    }
    // The user acts before the step, so that the frame about to run is the one that meets its
    // input.
    usuario.AntesDelFotograma(motor);
    motor.Step();
    ++fotogramas;
    // The wall clock is looked at once in 1024 frames, about 17 s of game time at 60 per second,
    // which keeps its cost out of the loop. The game logic pointer is tested because GetLap is
    // called through it.
    if (progreso && (fotogramas & 1023) == 0 && Referencias::script_gamelogic) {
      const double pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
      if (pared >= siguiente_progreso) {
        // The lap is capped at the race's lap count, so a counter that has moved past the last lap
        // does not print a lap above the total.
        err << "season: race " << carrera << "/" << carreras << ", lap "
            << std::min(Referencias::script_gamelogic->GetLap(), DatosGenerales::numero_vueltas_circuito) << "/"
            << DatosGenerales::numero_vueltas_circuito << "\n";
        // Moves on by one interval, not from the present time, so a late check is caught up: at
        // 3.5 s the mark goes from 1 to 2, and the next two checks print as well before it reaches
        // 4 and waits.
        siguiente_progreso += kProgresoCadaSegundos;
      }
    }
  }
  return true;
}

// The results screen: its figures read once it has settled the race, then the continue button
// (and the achievements' close button) until it leads away.
bool Resultados(PantallasTemporada& p, int clase, RegistroCarrera& r) {
  if (!p.EsperarEscena(NombresEscenas::resultado_partida)) return false;
  p.Fotograma();  // the settlement runs before the screen's first frame
  // The controller belongs to the results scene, so everything wanted from it is copied into the
  // record before the buttons below leave that scene.
  const auto* logica = p.motor().scenes().active()->FindComponent<LogicaEscenaResultadoEtapa>();
  if (!logica) {
    p.Fallo("the results screen has no controller");
    return false;
  }
  r.abandonada = DatosGenerales::abandonar_carrera;
  r.posicion = DatosGenerales::posicion_player_ultima_carrera;
  r.puntos = logica->puntos_conseguidos;
  DineroCarrera& d = r.dinero;
  d.patrocinio_por_carrera = logica->dinero_etapa_completada;
  d.objetivos_patrocinio = logica->dinero_objetivo_patrocinador;
  d.posicion = logica->dinero_etapa_por_posicion;
  // Team expenses come from the static game data; the other amounts of this block come from the
  // screen's controller.
  d.gastos_equipo = DatosGenerales::gastos_actuales_equipo;
  d.sueldo_piloto = logica->gastos_piloto;
  d.campeonato_ganado = logica->dinero_campeonato_ganado;
  // The controller's amount counts only when it reports the end of the championship; for any other
  // race the record holds 0, whatever that field contains.
  d.campeonato_finalizado = logica->GetFinalCampeonato() ? logica->dinero_campeonato_finalizado : 0;
  d.neto = logica->dinero_conseguido_etapa;
  r.dinero_despues = DatosGenerales::GetDinero();
  // Read after the settlement, so it is the position the race left behind; ImprimirTexto compares
  // it with the season's race count to tell whether the season is over.
  r.posicion_temporada_despues = DatosGenerales::GetCarreraActual(clase);
  // Both conditions are needed: the title belongs to the race that ends the championship, so the
  // static flag alone is not enough.
  r.campeon = logica->GetFinalCampeonato() && DatosGenerales::campeonato_ganado;

  // First of two snapshots around the button presses; what is set in the second and not in this
  // one was unlocked in between.
  const std::array<bool, kLogros> antes = Logros(clase);
  // At 60 frames per second the 120 s come to about 7200 frames.
  const long limite = static_cast<long>(kEsperaResultados / p.motor().config().fixed_delta);
  for (long f = 0; p.escena() == NombresEscenas::resultado_partida; ++f) {
    if (f > limite) {
      p.Fallo("the results screen never led away");
      return false;
    }
    // A panel's close button goes first, and the continue button is tried only in frames where
    // there was none to press. Each frame repeats the attempt, so several panels in a row are
    // closed one after another.
    if (!p.PulsarSiPuede("CerrarPaneles")) p.PulsarSiPuede("BotonContinuar");
    p.Fotograma();
  }
  const std::array<bool, kLogros> despues = Logros(clase);
  for (int i = 0; i < kLogros; ++i) {
    // Walks the indices upwards, so the list is in ascending order without duplicates.
    if (despues[static_cast<std::size_t>(i)] && !antes[static_cast<std::size_t>(i)]) r.logros.push_back(i);
  }
  return true;
}

// Positions are kept from 0 and shown from 1: 0 prints as "1º".
std::string Lugar(int posicion) { return std::to_string(posicion + 1) + "º"; }

// Gives "2,7" for achievements 2 and 7, and "-" for none so that the column is not left blank.
std::string ListaLogros(const std::vector<int>& logros) {
  std::string texto;
  for (int i : logros) texto += (texto.empty() ? "" : ",") + std::to_string(i);
  return texto.empty() ? "-" : texto;
}

// Each row is formatted into one buffer of fixed size, which snprintf cuts to 319 characters
// rather than overrun. The class must be 0 to 2, as it indexes the names.
void ImprimirTexto(const ResultadoTemporada& r, double pared, std::ostream& out) {
  char linea[320];
  out << "Season of " << kNombresClases[static_cast<std::size_t>(r.clase)] << ", " << r.carreras.size() << " races\n";
  std::snprintf(linea, sizeof linea, "%4s %-11s %4s %-6s %4s %4s %9s %9s %9s %9s %9s %9s %9s %10s %10s %7s  %s\n",
                "race", "circuit", "laps", "sky", "pos", "pts", "sponsors", "targets", "position", "expenses",
                "salary", "champion", "finished", "net", "money", "season", "achievements");
  out << linea;
  int k = 0;
  for (const RegistroCarrera& c : r.carreras) {
    const DineroCarrera& d = c.dinero;
    // Expenses and salary are printed with their sign reversed, so that costs read as negative
    // beside the income; the JSON gives them as stored. The strings made in the arguments live
    // until the call ends, which is what keeps their c_str() pointers valid.
    std::snprintf(linea, sizeof linea, "%4d %-11s %4d %-6s %4s %4d %9s %9s %9s %9s %9s %9s %9s %10s %10s %4d/16  %s%s%s\n",
                  ++k, c.nombre_circuito.c_str(), c.vueltas, c.lluvia ? "rainy" : "sunny",
                  (Lugar(c.posicion) + (c.abandonada ? "*" : "")).c_str(), c.puntos,
                  FormatoMenus::Miles(d.patrocinio_por_carrera).c_str(), FormatoMenus::Miles(d.objetivos_patrocinio).c_str(),
                  FormatoMenus::Miles(d.posicion).c_str(), FormatoMenus::Miles(-d.gastos_equipo).c_str(),
                  FormatoMenus::Miles(-d.sueldo_piloto).c_str(), FormatoMenus::Miles(d.campeonato_ganado).c_str(),
                  FormatoMenus::Miles(d.campeonato_finalizado).c_str(), FormatoMenus::Miles(d.neto).c_str(),
                  FormatoMenus::Miles(c.dinero_despues).c_str(), c.posicion_temporada_despues, ListaLogros(c.logros).c_str(),
                  c.campeon ? "  CHAMPION" : "", c.desarrollo_coche ? "  (to the garage)" : "");
    out << linea;
  }
  const bool alguna_abandonada =
      std::any_of(r.carreras.begin(), r.carreras.end(), [](const RegistroCarrera& c) { return c.abandonada; });
  out << (alguna_abandonada ? "(* retired)\n" : "") << "\nStandings\n";
  int lugar = 0;
  for (const Clasificado& c : r.clasificacion) {
    std::snprintf(linea, sizeof linea, "%4d  %-20s %5d%s\n", ++lugar, c.nombre.c_str(), c.puntos,
                  c.indice_carrera == 0 ? "   <- you" : "");
    out << linea;
  }
  // The last race played decides: the season is over when it left position 16. The empty check
  // comes first because back() needs an element.
  const bool terminada = !r.carreras.empty() && r.carreras.back().posicion_temporada_despues == kCarrerasTemporada;
  if (terminada && !r.clasificacion.empty()) {
    // The record's own flag names the user as champion; otherwise the title goes to the first of
    // the sorted standings.
    out << "Champion: " << (r.carreras.back().campeon ? NombrePiloto(0) + " (you)" : r.clasificacion.front().nombre) << "\n";
  }
  std::snprintf(linea, sizeof linea, "Money %s; %.0f s of racing in %.2f s\n", FormatoMenus::Miles(r.dinero).c_str(),
                r.segundos_simulados, pared);
  out << linea;
}

// Values go out as stored, unlike in the table: positions count from 0, costs keep their sign and
// achievements are an array, empty when there are none.
void ImprimirJson(const ResultadoTemporada& r, double pared, std::ostream& out) {
  nlohmann::json carreras = nlohmann::json::array();
  for (const RegistroCarrera& c : r.carreras) {
    const DineroCarrera& d = c.dinero;
    carreras.push_back({{"circuit", c.nombre_circuito},
                        {"season_position", c.circuito},
                        {"laps", c.vueltas},
                        {"weather", c.lluvia ? "rainy" : "sunny"},
                        {"abandoned", c.abandonada},
                        {"position", c.posicion},
                        {"points", c.puntos},
                        {"money",
                         {{"sponsor_per_race", d.patrocinio_por_carrera},
                          {"sponsor_objectives", d.objetivos_patrocinio},
                          {"position", d.posicion},
                          {"team_expenses", d.gastos_equipo},
                          {"driver_salary", d.sueldo_piloto},
                          {"championship_won", d.campeonato_ganado},
                          {"championship_finished", d.campeonato_finalizado},
                          {"net", d.neto}}},
                        {"money_after", c.dinero_despues},
                        {"season_position_after", c.posicion_temporada_despues},
                        {"champion", c.campeon},
                        {"car_development", c.desarrollo_coche},
                        {"achievements", c.logros}});
    // The key is present only when the policy reported something, so a reader of the JSON must
    // treat it as optional.
    if (!c.gestion.is_null()) carreras.back()["manager"] = c.gestion;
  }
  nlohmann::json clasificacion = nlohmann::json::array();
  for (const Clasificado& c : r.clasificacion) {
    clasificacion.push_back({{"race_index", c.indice_carrera}, {"name", c.nombre}, {"points", c.puntos}});
  }
  const nlohmann::json j = {{"class", r.clase},
                            {"races", carreras},
                            {"standings", clasificacion},
                            {"money", r.dinero},
                            {"sim_seconds", r.segundos_simulados},
                            {"wall_seconds", pared}};
  out << j.dump(2) << '\n';
}

}  // namespace

// The options are bound by reference to `o`, which must therefore outlive the parsing of the
// command line.
CLI::App* AnadirComandoTemporada(CLI::App& app, OpcionesTemporada& o) {
  auto* season = app.add_subcommand(
      "season", "Play championship races through the whole game, screen by screen, as a player would");
  season->add_option("--class", o.clase, "Car class to play: 0 STANDARD, 1 ENDURANCE, 2 HIGH SPEED")->check(CLI::Range(0, 2));
  season->add_option("--races", o.carreras, "How many races (default: the rest of the season)")
      ->check(CLI::Range(1, kCarrerasMaximas));
  season->add_option("--difficulty", o.dificultad, "0 amateur, 1 advanced, 2 professional (default: the career's)")
      ->check(CLI::Range(0, 2));
  // The accepted names come from the policies' own list, so a policy added there is accepted here
  // with no other change.
  std::vector<std::string> politicas(NombresPoliticasTemporada().begin(), NombresPoliticasTemporada().end());
  season->add_option("--policy", o.politica, "The scripted user")->check(CLI::IsMember(politicas));
  season->add_flag("--json", o.json, "Print the season as one JSON object");
  return season;
}

// The game must already be installed in `motor`. On failure `resultado` keeps the races whose
// results were completed, but the standings, the money and the simulated time are not filled in.
bool JugarTemporada(engine::Engine& motor, const OpcionesTemporada& o, PoliticaTemporada& politica,
                    ResultadoTemporada& resultado, std::ostream& err, std::string& error) {
  PantallasTemporada p(motor);
  // The class to play is chosen as the career's class before the game starts (a championship the
  // simulator is asked for is played whether or not the career has bought it).
  if (o.clase) DatosCoches::SetCocheSeleccionado(*o.clase);
  // Read back rather than taken from the option, so the same variable serves whether or not a
  // class was asked for.
  const int clase = DatosCoches::GetCocheSeleccionado();
  resultado.clase = clase;
  const int posicion = DatosGenerales::GetCarreraActual(clase);
  // From position 5 the default is 11 races; from 16, a finished season, it is a whole new one of
  // 16. A number given with --races is used as it is, even when it runs into the next season.
  const int carreras = o.carreras ? *o.carreras : (posicion >= kCarrerasTemporada ? kCarrerasTemporada
                                                                                  : kCarrerasTemporada - posicion);
  const double inicio = motor.time().now();
  auto fallo = [&]() {
    error = p.error();
    return false;
  };

  // This failure does not pass through `p`, so it sets `error` itself instead of using fallo().
  if (!motor.scenes().LoadNow(scenes::EscenaInicial())) {
    error = "the start-up scene could not be loaded";
    return false;
  }
  if (!p.EsperarEscena(NombresEscenas::menu_principal)) return fallo();
  for (int k = 0; k < carreras; ++k) {
    // The policy has its turn while the main menu is still up, before the championship button
    // leaves it.
    politica.AntesDeLaCarrera(p);
    if (!AbrirCampeonato(p)) return fallo();

    RegistroCarrera r;
    r.gestion = politica.TomarInforme();
    // Read after the preparation has opened, because that is what starts a finished season again;
    // any earlier the position could still be 16.
    r.circuito = DatosGenerales::GetCarreraActual(clase);
    r.nombre_circuito = DatosGenerales::GetNombreCircuitoActual(r.circuito);
    r.vueltas = DatosGenerales::numero_vueltas_circuito;
    if (!p.Pulsar("BotonContinuar")) return fallo();
    // Pressed only when a difficulty was asked for; the number ends the button's name, so 2
    // presses BotonSeleccionDificultad_2.
    if (o.dificultad && !p.Pulsar("BotonSeleccionDificultad_" + std::to_string(*o.dificultad))) return fallo();
    // The start button is pressed only if the difficulty menu's button could be.
    if (!p.Pulsar("BotonMenuDificultad") || !p.Pulsar("BotonIniciarCarrera")) return fallo();
    // The forecast was drawn as the preparation opened.
    r.lluvia = DatosGenerales::clima == static_cast<int>(Clima::lluvioso);
    if (!p.EsperarEscena(DatosGenerales::CarreraACargar())) return fallo();
    if (o.progreso) err << "season: race " << k + 1 << "/" << carreras << ", " << r.nombre_circuito << "\n";
    if (!Correr(p, politica.Carrera(), o.progreso, k + 1, carreras, err)) return fallo();
    // Correr ends as soon as the race scene is gone, whatever replaced it; this makes sure that
    // the advertisement scene is what followed.
    if (!p.EsperarEscena(NombresEscenas::intermedia_intersticial)) return fallo();
    if (!Resultados(p, clase, r)) return fallo();
    // Resultados has just left the results screen, so the active scene is the one it led to. This
    // must be set before the record is moved into the list.
    r.desarrollo_coche = p.escena() == NombresEscenas::desarrollo_coche;
    resultado.carreras.push_back(std::move(r));

    if (p.escena() == NombresEscenas::desarrollo_coche) {
      // The policy acts while the garage is open, and the back button then leads to the main menu.
      politica.EnDesarrolloCoche(p);
      if (!p.Pulsar("CodigoBotonAtras")) return fallo();
    }
    // Every turn of the loop must end in the main menu, since that is where AbrirCampeonato
    // begins.
    if (!p.EsperarEscena(NombresEscenas::menu_principal)) return fallo();
  }

  // Totals are summed over the whole stored season of this class, so races the career ran before
  // this command count too.
  for (int jugador = 0; jugador < kPlayers; ++jugador) {
    int total = 0;
    for (int c = 0; c < kCarrerasTemporada; ++c) total += DatosGenerales::GetPuntuacionesPlayers(jugador, c, clase);
    resultado.clasificacion.push_back({jugador, NombrePiloto(jugador), total});
  }
  // Most points first; among equals the user first (a tie for the title is the user's), then by
  // race index.
  std::stable_sort(resultado.clasificacion.begin(), resultado.clasificacion.end(),
                   [](const Clasificado& a, const Clasificado& b) { return a.puntos > b.puntos; });
  resultado.dinero = DatosGenerales::GetDinero();
  // Measured from before the start-up scene, so time spent in menus and on results screens is
  // included.
  resultado.segundos_simulados = motor.time().now() - inicio;
  return true;
}

// Returns 0 when the season was played, 1 when it stopped on the way and 2 for an unknown policy.
// After a failure nothing is written to `out`, so a reader of the JSON gets a whole object or
// none.
int EjecutarTemporada(const OpcionesGlobales& globales, const OpcionesTemporada& opciones, std::ostream& out,
                      std::ostream& err) {
  // Checked before the engine is made, so a wrong name fails without loading anything.
  std::unique_ptr<PoliticaTemporada> politica = CrearPoliticaTemporada(opciones.politica);
  if (!politica) {
    err << "error: no season policy named '" << opciones.politica << "'\n";
    return 2;
  }
  engine::EngineConfig config;
  config.data_dir = engine::ResolveDataDir(globales.data_dir);
  config.seed = globales.seed;
  config.fixed_delta = globales.dt;
  config.presentation = false;  // nobody watches: what only shows the game is left out
  // The game's development log lines are not the simulator's output: warnings and errors only.
  engine::Log::SetLevel(engine::LogLevel::Warn);
  engine::Engine motor(config);
  scenes::InstallGame(motor);
  // A copy, because the options are const and whether to show progress is decided here, from the
  // stream itself.
  OpcionesTemporada o = opciones;
  o.progreso = EsTerminal(err);
  ResultadoTemporada resultado;
  std::string error;
  // Starts after the engine and the game are set up, so the wall time covers the playing and not
  // that preparation.
  const auto inicio = std::chrono::steady_clock::now();
  if (!JugarTemporada(motor, o, *politica, resultado, err, error)) {
    err << "error: " << error << "\n";
    return 1;
  }
  const double pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  if (o.json) {
    ImprimirJson(resultado, pared, out);
  } else {
    ImprimirTexto(resultado, pared, out);
  }
  return 0;
}

}  // namespace sim
