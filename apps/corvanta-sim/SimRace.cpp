/*
 * Plays one race or training run frame by frame until the game says it is over, then reports it as
 * text, JSON or an SVG drawing. EjecutarCarrera serves the command line: it opens the report file,
 * builds an engine and calls CorrerCarrera, which can also be given an engine that is already
 * built, as the batch does. CorrerCarrera installs the game, prepares and loads the scene, and
 * lets the policy act before each frame and the statistics count after it. The game's state is
 * static and belongs to the loaded scene, so results are gathered while the engine still exists.
 */
#include "corvanta-sim/SimRace.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvanta-sim/EstadisticasCarrera.hpp"
#include "corvanta-sim/HuellaCarrera.hpp"
#include "corvanta-sim/InformeJson.hpp"
#include "corvanta-sim/InformeSvg.hpp"
#include "driver/PoliticaUsuario.hpp"
#include "driver/PreparacionCarrera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/Preferences.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Pilotos/Piloto.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/InformeCarrera.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/Referencias.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/Registry.hpp"

namespace sim {
namespace {

constexpr double kProgresoCadaSegundos = 1.0;  // wall seconds between progress lines on stderr
// A race that has not ended after this much game time is stuck: report it rather than spin.
constexpr double kTiempoMaximoCarrera = 4.0 * 3600.0;  // seconds of game time
// A panel that pauses the race and that the scripted user never closes would freeze it for good.
constexpr long kFotogramasMaximosEnPausa = 36000;  // ten minutes of frames at 60 per second

// What one car achieved, copied out once the race is over so that the three kinds of output work
// from the same data. Race index 0 is the user's car, and posicion counts from 0 for the winner.
struct Resultado {
  int indice_carrera;
  std::string nombre;
  int posicion;
  int puntos;
  int paradas;
  int plaza_salida;
  EstadisticasCarrera::Coche contadores;
};

const std::string& NombreClase(int clase) {
  static const std::array<const TextoJuego::TextosIdiomas*, 3> nombres = {
      &TextoJuego::array_subtitulo_campeonato, &TextoJuego::array_subtitulo_campeonato_resistencia,
      &TextoJuego::array_subtitulo_campeonato_alta_velocidad};
  // A class outside 0 to 2 is brought to the nearest end, so 7 reads as 2 and -3 as 0. The table
  // holds pointers, so the text is looked up at each call and the returned reference is to the
  // game's own string.
  return (*nombres[static_cast<std::size_t>(std::clamp(clase, 0, 2))])[TextoJuego::indice_idioma_ingles];
}

// The race report drawn as SVG, with what the report itself does not hold: the circuit, the class,
// the weather, the names and how the user's race ended.
void EscribirInformeSvg(std::ostream& svg, const OpcionesCarrera& o, const InformeCarrera& informe,
                        const std::vector<Resultado>& resultados, int vueltas, const char* tiempo, float mejor_vuelta,
                        std::uint64_t semilla) {
  DatosInformeSvg datos;
  char linea[200];
  // snprintf cuts the text at the size of the buffer, so a long circuit name shortens the title
  // and does not overrun it.
  std::snprintf(linea, sizeof linea, "%s \u00b7 %s \u00b7 %d laps%s \u00b7 %s", DatosGenerales::GetNombreCircuitoActual(o.circuito).c_str(),
                NombreClase(o.clase).c_str(), vueltas, o.entrenamiento ? " of training" : "", tiempo);
  datos.titulo = linea;
  int paradas = 0;
  int puesto = 0;
  for (const Resultado& r : resultados) {
    // Placed by race index and not by order in the list, because cars that were missing from the
    // race leave gaps in the list.
    datos.nombres[static_cast<std::size_t>(r.indice_carrera)] = r.nombre;
    if (r.indice_carrera == 0) {
      paradas = r.paradas;
      puesto = r.posicion;
    }
  }
  // Laps the report recorded, which for a retirement is fewer than the laps planned.
  const int completadas = static_cast<int>(informe.Vueltas().size());
  char final[80];
  // Training is tested first: CorrerCarrera ends such a run by making the user retire, and it
  // should not be described as a retirement.
  if (o.entrenamiento) {
    std::snprintf(final, sizeof final, "Training run of %d laps", completadas);
  } else if (informe.Abandonada()) {
    std::snprintf(final, sizeof final, "Retired after %d of %d laps", completadas, vueltas);
  } else {
    // The position counts from 0, so the winner's 0 is printed as 1.
    std::snprintf(final, sizeof final, "Finished %d%s of %d", puesto + 1, "\u00ba", GameLogic::numero_coches);
  }
  std::snprintf(linea, sizeof linea, "%s  \u00b7  best lap %.2f s  \u00b7  %d pit stop%s  \u00b7  seed %llu", final,
                static_cast<double>(mejor_vuelta), paradas, paradas == 1 ? "" : "s",
                static_cast<unsigned long long>(semilla));
  datos.subtitulo = linea;
  InformeSvg(informe, datos).Escribir(svg);
}

// A training run's own text: the laps with their compound and setup.
void EscribirEntrenamiento(std::ostream& out, const OpcionesCarrera& o, const InformeCarrera& informe,
                           const char* tiempo, float mejor_vuelta, double simulado, double pared) {
  char linea[160];
  out << DatosGenerales::GetNombreCircuitoActual(o.circuito) << ", training, " << tiempo << "\n";
  out << "lap  time      compound      engine  gearbox  suspension  aero\n";
  for (const VueltaInforme& v : informe.Vueltas()) {
    // Setups are stored from 0 and shown from 1, so a stored 0 prints as SET 1.
    std::snprintf(linea, sizeof linea, "%3d  %7.2f s  %-12s  SET %d   SET %d    SET %d       SET %d\n", v.vuelta,
                  static_cast<double>(v.tiempo_vuelta_usuario), NombreNeumatico(v.neumaticos).c_str(),
                  v.ajustes[0] + 1, v.ajustes[1] + 1, v.ajustes[2] + 1, v.ajustes[3] + 1);
    out << linea;
  }
  // The last figure is game time over wall time: 600 s of training run in 2 s prints as 300x. It
  // prints 0 when no wall time was measured, which avoids a division by zero.
  std::snprintf(linea, sizeof linea, "best lap %.2f s; %.0f s of training in %.2f s (%.0fx real time)\n",
                static_cast<double>(mejor_vuelta), simulado, pared, pared > 0.0 ? simulado / pared : 0.0);
  out << linea;
}

}  // namespace

// Besides filling in the configuration this sets the log level through a static call, so the
// effect is not limited to the engine built from it.
engine::EngineConfig ConfiguracionMotor(const OpcionesGlobales& globales) {
  engine::EngineConfig config;
  config.data_dir = engine::ResolveDataDir(globales.data_dir);
  config.seed = globales.seed;
  config.fixed_delta = globales.dt;
  engine::Log::SetLevel(engine::LogLevel::Warn);
  return config;
}

// What the race preparation would do before launching a championship race or a training run.
std::string PrepararCarrera(engine::Engine& motor, const OpcionesCarrera& o) {
  // Returns the name of the scene to load. Difficulty plays no part in a training run, where the
  // user's car is alone.
  if (o.entrenamiento) return driver::PrepararEntrenamiento(motor, o.clase, o.circuito);
  return driver::PrepararCarreraCampeonato(motor, o.clase, o.circuito, o.dificultad);
}

int EjecutarCarrera(const OpcionesGlobales& globales, const OpcionesCarrera& o, std::ostream& out,
                    std::ostream& err) {
  // Tested before the report file is opened, so a mistyped policy does not empty an existing
  // report.
  if (!driver::CrearPolitica(o.politica)) {
    err << "error: no user policy named '" << o.politica << "'\n";
    return 2;
  }
  // The report's file is opened before the race runs: a path that cannot be written is refused at
  // once rather than after the whole race. It is a plain file of the user's naming, nothing more.
  std::ofstream svg;
  if (!o.ruta_informe_svg.empty()) {
    // Opening truncates: an existing file of that name is emptied here, before the race starts.
    svg.open(o.ruta_informe_svg, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!svg.is_open()) {
      // Saved at once, because writing to err could change errno before the message is built.
      const int error = errno;
      err << "error: cannot write the race report to '" << o.ruta_informe_svg << "': " << std::strerror(error) << '\n';
      return 2;
    }
  }
  engine::EngineConfig config = ConfiguracionMotor(globales);
  // Nobody watches a settled race: wheels, engine notes, the camera and the minimap stay still.
  config.presentation = false;
  engine::Engine motor(config);
  // The stream is passed on only when a report was asked for; a null pointer means no drawing.
  const int codigo = CorrerCarrera(motor, o, out, err, nullptr, svg.is_open() ? &svg : nullptr);
  if (svg.is_open()) {
    // Closing writes out what is still buffered, so a full disk may show up only now. That is why
    // the failure test comes after it. A race that failed keeps its own exit code.
    svg.close();
    if (codigo == 0 && svg.fail()) {
      err << "error: writing the race report to '" << o.ruta_informe_svg << "' failed\n";
      return 1;
    }
  }
  return codigo;
}

// Runs the race on an engine supplied by the caller, which must not have been used for another
// run. huella and svg are optional and may be null. Returns 0 when the race ended and was
// reported, 1 when it could not be loaded or got stuck, and 2 for an unknown policy.
int CorrerCarrera(engine::Engine& motor, const OpcionesCarrera& o, std::ostream& out, std::ostream& err,
                  HuellaCarrera* huella, std::ostream* svg) {
  auto politica = driver::CrearPolitica(o.politica);
  if (!politica) {
    err << "error: no user policy named '" << o.politica << "'\n";
    return 2;
  }
  scenes::InstallGame(motor);
  // The order matters: the game is installed, the preparation then picks the scene, and that scene
  // is loaded.
  const std::string escena = PrepararCarrera(motor, o);
  // A scene may load and still have no race logic in it; both cases stop here, before the
  // references below are followed.
  if (!motor.scenes().LoadNow(escena) || !Referencias::script_gamelogic) {
    err << "error: the race scene '" << escena << "' could not be loaded\n";
    return 1;
  }
  // These references point into the loaded scene, so they are good only while it stays loaded in
  // this engine.
  GameLogic& logica = *Referencias::script_gamelogic;
  const InstanciadorPlayers& campo = *Referencias::script_instanciador_players;
  const auto& coches = campo.GetScriptsCochesPlayers();
  // A training run's laps are the simulator's to set.
  const int vueltas = o.entrenamiento ? o.vueltas_entrenamiento : DatosGenerales::numero_vueltas_circuito;
  EstadisticasCarrera estadisticas;
  // Counting starts after the scene has loaded and before the first frame, so the start of the
  // race is included.
  estadisticas.Empezar(logica, coches, vueltas);

  const auto inicio = std::chrono::steady_clock::now();
  double siguiente_progreso = kProgresoCadaSegundos;
  long fotogramas = 0;
  long fotogramas_en_pausa = 0;
  while (!logica.GetFinalCarrera()) {
    // A training run has no end of its own: once its laps are done the user retires, as from the
    // pause menu, and the frame of the retirement runs.
    if (o.entrenamiento && logica.GetLap() > o.vueltas_entrenamiento) logica.AbandonarCarrera();
    // Counts paused frames in a row: one frame at a time scale other than zero brings it back to
    // 0. A pause of 36000 frames is still tolerated and the next paused frame ends the run with an
    // error.
    fotogramas_en_pausa = motor.time().timeScale() == 0.0f ? fotogramas_en_pausa + 1 : 0;
    if (fotogramas_en_pausa > kFotogramasMaximosEnPausa) {
      err << "error: the race stayed paused for " << kFotogramasMaximosEnPausa << " frames\n";
      return 1;
    }
    if (motor.time().now() > kTiempoMaximoCarrera) {
      err << "error: the race did not end within " << kTiempoMaximoCarrera << " s of game time\n";
      return 1;
    }
    // The policy acts first so that its input counts in the frame about to run, and the statistics
    // look at the cars once that frame has settled.
    politica->AntesDelFotograma(motor);
    motor.Step();
    estadisticas.DespuesDelFotograma(motor.time().now());
    if (huella) huella->Fotograma(coches);
    ++fotogramas;
    // The mask is zero once every 1024 frames, at 1024, 2048 and so on, so the wall clock is not
    // read on each frame.
    if (o.progreso && (fotogramas & 1023) == 0) {
      const double transcurrido = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
      if (transcurrido >= siguiente_progreso) {
        err << "race: lap " << logica.GetLap() << "/" << vueltas << ", "
            << static_cast<long>(motor.time().now()) << " s of race\n";
        // Moves on by a fixed step and not from the present moment. If the first look at the clock
        // comes at 3.5 s, the next line is due at 2 s, so the following looks print too until the
        // schedule has caught up.
        siguiente_progreso += kProgresoCadaSegundos;
      }
    }
  }
  // Taken before the results are gathered, so the wall time covers the frames and not the
  // reporting.
  const double pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  const double simulado = motor.time().now();
  const std::uint64_t semilla = motor.config().seed;

  std::vector<Resultado> resultados;
  for (int k = 0; k < GameLogic::numero_coches; ++k) {
    const ControlCoche* coche = coches[static_cast<std::size_t>(k)];
    // A missing car is left out, so the list may be shorter than the number of cars. Each row
    // carries its race index for that reason.
    if (!coche) continue;
    const Piloto* piloto = coche->object().GetComponent<Piloto>();
    // A car without a driver component goes by its object's name. Training awards no points, so it
    // reports 0 without looking at the championship table, which may hold points from an earlier
    // race there.
    resultados.push_back({k, piloto ? piloto->GetNombrePiloto() : coche->object().name(), coche->GetPosicion(),
                          o.entrenamiento ? 0 : DatosGenerales::GetPuntuacionesPlayers(k, o.circuito, o.clase),
                          coche->GetNumeroParadas(),
                          InstanciadorPlayers::RanuraSalida(k, campo.indice_posicion_salida_player),
                          estadisticas.coches()[static_cast<std::size_t>(k)]});
  }
  const float mejor_vuelta = DatosGenerales::mejor_tiempo_vuelta;
  const InformeCarrera& informe = InformeCarrera::Actual();
  // Anything other than rain is reported as sunny.
  const char* tiempo = DatosGenerales::clima == static_cast<int>(Clima::lluvioso) ? "rainy" : "sunny";
  // Drawn before the choice between JSON and text, so a report can go with either of them.
  if (svg) EscribirInformeSvg(*svg, o, informe, resultados, vueltas, tiempo, mejor_vuelta, semilla);

  if (o.json) {
    // The rows of results keep race index order and positions count from 0, unlike the text table
    // below, which is sorted and counts from 1. In a batch this object is what the worker hands to
    // the parent.
    nlohmann::json j = {{"class", o.clase},
                        {"circuit", o.circuito},
                        {"circuit_name", DatosGenerales::GetNombreCircuitoActual(o.circuito)},
                        {"mode", o.entrenamiento ? "training" : "championship"},
                        {"laps", vueltas},
                        {"weather", tiempo},
                        {"seed", semilla},
                        {"frames", fotogramas},
                        {"sim_seconds", simulado},
                        {"wall_seconds", pared},
                        {"realtime_factor", pared > 0.0 ? simulado / pared : 0.0},
                        {"best_lap_s", mejor_vuelta},
                        {"difficulty", o.dificultad},
                        {"policy", o.politica},
                        {"collisions", estadisticas.TotalColisiones()},
                        {"start_collisions", estadisticas.colisiones_salida()},
                        {"overtakes", estadisticas.TotalAdelantamientos()},
                        {"engine_failures", estadisticas.TotalFallosMotor()},
                        {"cars_on_apron", estadisticas.CochesVaradosEnApron()},
                        {"user_laps", nlohmann::json::array()},
                        {"results", nlohmann::json::array()}};
    for (const EstadisticasCarrera::Vuelta& v : estadisticas.vueltas_usuario()) {
      j["user_laps"].push_back({{"lap", v.numero},
                                {"seconds", v.segundos},
                                {"compound", v.neumaticos},
                                {"pit_stop", v.parada}});
    }
    for (const Resultado& r : resultados) {
      j["results"].push_back({{"race_index", r.indice_carrera},
                              {"name", r.nombre},
                              {"position", r.posicion},
                              {"points", r.puntos},
                              {"pit_stops", r.paradas},
                              {"grid_slot", r.plaza_salida},
                              {"collisions", r.contadores.colisiones},
                              {"overtakes", r.contadores.adelantamientos},
                              {"engine_failures", r.contadores.fallos_motor}});
    }
    // The lap records and events can be long; a batch switches them off and keeps the totals
    // above.
    if (o.informe) {
      j["lap_records"] = VueltasInformeJson(informe);
      j["events"] = EventosInformeJson(informe);
    }
    out << j.dump(2) << '\n';
    return 0;
  }

  char linea[160];
  // With a single car there are no standings to print, so training has its own table of laps.
  if (o.entrenamiento) {
    EscribirEntrenamiento(out, o, informe, tiempo, mejor_vuelta, simulado, pared);
    return 0;
  }
  // Sorted for the table alone; the drawing and the JSON have already been dealt with by now.
  std::sort(resultados.begin(), resultados.end(),
            [](const Resultado& a, const Resultado& b) { return a.posicion < b.posicion; });
  out << DatosGenerales::GetNombreCircuitoActual(o.circuito) << ", " << vueltas << " laps, " << tiempo << "\n";
  out << "pos  driver                points  stops\n";
  for (const Resultado& r : resultados) {
    // The name is padded to 20 characters but not cut to it, so a longer one pushes the columns to
    // the right. The user's row is found by race index 0, since sorting has moved it.
    std::snprintf(linea, sizeof linea, "%3d  %-20s  %6d  %5d%s\n", r.posicion + 1, r.nombre.c_str(), r.puntos,
                  r.paradas, r.indice_carrera == 0 ? "   <- you" : "");
    out << linea;
  }
  std::snprintf(linea, sizeof linea, "best lap %.2f s; %.0f s of race in %.2f s (%.0fx real time)\n", mejor_vuelta,
                simulado, pared, pared > 0.0 ? simulado / pared : 0.0);
  out << linea;
  std::snprintf(linea, sizeof linea, "%d collisions (%d at the start), %d overtaking moves, %d engine failures\n",
                estadisticas.TotalColisiones(), estadisticas.colisiones_salida(), estadisticas.TotalAdelantamientos(),
                estadisticas.TotalFallosMotor());
  out << linea;
  return 0;
}

}  // namespace sim
