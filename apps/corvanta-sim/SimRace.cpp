#include "corvanta-sim/SimRace.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvanta-sim/EstadisticasCarrera.hpp"
#include "corvanta-sim/HuellaCarrera.hpp"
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
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/Referencias.hpp"
#include "scenes/Registry.hpp"

namespace sim {
namespace {

constexpr double kProgresoCadaSegundos = 1.0;  // wall seconds between progress lines on stderr
// A race that has not ended after this much game time is stuck: report it rather than spin.
constexpr double kTiempoMaximoCarrera = 4.0 * 3600.0;  // seconds of game time
// A panel that pauses the race and that the scripted user never closes would freeze it for good.
constexpr long kFotogramasMaximosEnPausa = 36000;  // ten minutes of frames at 60 per second

struct Resultado {
  int indice_carrera;
  std::string nombre;
  int posicion;
  int puntos;
  int paradas;
  int plaza_salida;
  EstadisticasCarrera::Coche contadores;
};

}  // namespace

engine::EngineConfig ConfiguracionMotor(const OpcionesGlobales& globales) {
  engine::EngineConfig config;
  config.data_dir = engine::ResolveDataDir(globales.data_dir);
  config.seed = globales.seed;
  config.fixed_delta = globales.dt;
  engine::Log::SetLevel(engine::LogLevel::Warn);
  return config;
}

// What the race preparation would do before launching a championship race.
std::string PrepararCarrera(engine::Engine& motor, const OpcionesCarrera& o) {
  return driver::PrepararCarreraCampeonato(motor, o.clase, o.circuito, o.dificultad);
}

int EjecutarCarrera(const OpcionesGlobales& globales, const OpcionesCarrera& o, std::ostream& out,
                    std::ostream& err) {
  if (!driver::CrearPolitica(o.politica)) {
    err << "error: no user policy named '" << o.politica << "'\n";
    return 2;
  }
  engine::EngineConfig config = ConfiguracionMotor(globales);
  // Nobody watches a settled race: wheels, engine notes, the camera and the minimap stay still.
  config.presentation = false;
  engine::Engine motor(config);
  return CorrerCarrera(motor, o, out, err);
}

int CorrerCarrera(engine::Engine& motor, const OpcionesCarrera& o, std::ostream& out, std::ostream& err,
                  HuellaCarrera* huella) {
  auto politica = driver::CrearPolitica(o.politica);
  if (!politica) {
    err << "error: no user policy named '" << o.politica << "'\n";
    return 2;
  }
  scenes::InstallGame(motor);
  const std::string escena = PrepararCarrera(motor, o);
  if (!motor.scenes().LoadNow(escena) || !Referencias::script_gamelogic) {
    err << "error: the race scene '" << escena << "' could not be loaded\n";
    return 1;
  }
  GameLogic& logica = *Referencias::script_gamelogic;
  const InstanciadorPlayers& campo = *Referencias::script_instanciador_players;
  const auto& coches = campo.GetScriptsCochesPlayers();
  EstadisticasCarrera estadisticas;
  estadisticas.Empezar(logica, coches, DatosGenerales::numero_vueltas_circuito);

  const auto inicio = std::chrono::steady_clock::now();
  double siguiente_progreso = kProgresoCadaSegundos;
  long fotogramas = 0;
  long fotogramas_en_pausa = 0;
  while (!logica.GetFinalCarrera()) {
    fotogramas_en_pausa = motor.time().timeScale() == 0.0f ? fotogramas_en_pausa + 1 : 0;
    if (fotogramas_en_pausa > kFotogramasMaximosEnPausa) {
      err << "error: the race stayed paused for " << kFotogramasMaximosEnPausa << " frames\n";
      return 1;
    }
    if (motor.time().now() > kTiempoMaximoCarrera) {
      err << "error: the race did not end within " << kTiempoMaximoCarrera << " s of game time\n";
      return 1;
    }
    politica->AntesDelFotograma(motor);
    motor.Step();
    estadisticas.DespuesDelFotograma(motor.time().now());
    if (huella) huella->Fotograma(coches);
    ++fotogramas;
    if (o.progreso && (fotogramas & 1023) == 0) {
      const double transcurrido = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
      if (transcurrido >= siguiente_progreso) {
        err << "race: lap " << logica.GetLap() << "/" << DatosGenerales::numero_vueltas_circuito << ", "
            << static_cast<long>(motor.time().now()) << " s of race\n";
        siguiente_progreso += kProgresoCadaSegundos;
      }
    }
  }
  const double pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  const double simulado = motor.time().now();
  const std::uint64_t semilla = motor.config().seed;

  std::vector<Resultado> resultados;
  for (int k = 0; k < GameLogic::numero_coches; ++k) {
    const ControlCoche* coche = coches[static_cast<std::size_t>(k)];
    if (!coche) continue;
    const Piloto* piloto = coche->object().GetComponent<Piloto>();
    resultados.push_back({k, piloto ? piloto->GetNombrePiloto() : coche->object().name(), coche->GetPosicion(),
                          DatosGenerales::GetPuntuacionesPlayers(k, o.circuito, o.clase), coche->GetNumeroParadas(),
                          InstanciadorPlayers::RanuraSalida(k, campo.indice_posicion_salida_player),
                          estadisticas.coches()[static_cast<std::size_t>(k)]});
  }
  const float mejor_vuelta = DatosGenerales::mejor_tiempo_vuelta;

  if (o.json) {
    nlohmann::json j = {{"class", o.clase},
                        {"circuit", o.circuito},
                        {"circuit_name", DatosGenerales::GetNombreCircuitoActual(o.circuito)},
                        {"laps", DatosGenerales::numero_vueltas_circuito},
                        {"weather", DatosGenerales::clima == static_cast<int>(Clima::lluvioso) ? "rainy" : "sunny"},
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
    out << j.dump(2) << '\n';
    return 0;
  }

  std::sort(resultados.begin(), resultados.end(),
            [](const Resultado& a, const Resultado& b) { return a.posicion < b.posicion; });
  char linea[160];
  out << DatosGenerales::GetNombreCircuitoActual(o.circuito) << ", " << DatosGenerales::numero_vueltas_circuito
      << " laps, " << (DatosGenerales::clima == static_cast<int>(Clima::lluvioso) ? "rainy" : "sunny") << "\n";
  out << "pos  driver                points  stops\n";
  for (const Resultado& r : resultados) {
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
