#pragma once
// `corvanta-sim race`: one championship race through the real race scene, settled at once.
// The career is prepared as the race preparation would prepare it (game mode, class, season
// position, difficulty, a drawn forecast, a compound for the weather); a scripted user acts only
// through the game's own handlers; frames run at the fixed delta until the race logic ends the race.

#include <cstdint>
#include <iosfwd>
#include <string>

namespace engine {
class Engine;
struct EngineConfig;
}

namespace sim {

class HuellaCarrera;

struct OpcionesGlobales {
  std::string data_dir;
  std::uint64_t seed = 1;
  float dt = 1.0f / 60.0f;
};

// The engine of a simulator command: its data folder, seed and frame time. The game's development
// log lines are not the simulator's output: this also leaves warnings and errors only.
engine::EngineConfig ConfiguracionMotor(const OpcionesGlobales& globales);

struct OpcionesCarrera {
  static constexpr int vueltas_entrenamiento_defecto = 5;

  int clase = 0;       // 0 STANDARD, 1 ENDURANCE, 2 HIGH SPEED
  int circuito = 0;    // season position 0..15 (a training run: the training circuit)
  int dificultad = 0;  // 0 amateur .. 2 professional
  std::string politica = "default";
  bool json = false;
  bool progreso = true;  // a progress line on stderr every wall second of a long race
  // A training run instead: the user's car alone for this many laps, then the user retires.
  bool entrenamiento = false;
  int vueltas_entrenamiento = vueltas_entrenamiento_defecto;
  // The race report's laps and events in the JSON (a batch leaves them out of its races).
  bool informe = true;
  // --report: the file the race report is drawn into as SVG ("" for none).
  std::string ruta_informe_svg;
};

// Sets the career up for the race (or training run) as the race preparation would, and returns the
// name of the race scene to load.
std::string PrepararCarrera(engine::Engine& motor, const OpcionesCarrera& opciones);

int EjecutarCarrera(const OpcionesGlobales& globales, const OpcionesCarrera& opciones, std::ostream& out,
                    std::ostream& err);

// The same race on an engine already made, whose preferences store holds the career the race is
// to read (the seed and frame time are the engine's): installs the game, prepares and runs the
// race to its end and prints its result; with a fingerprint, every frame goes into it too, and
// with `svg` the race report is drawn into it. Returns the exit code.
int CorrerCarrera(engine::Engine& motor, const OpcionesCarrera& opciones, std::ostream& out, std::ostream& err,
                  HuellaCarrera* huella = nullptr, std::ostream* svg = nullptr);

}  // namespace sim
