// race_fingerprint SEED CLASS CIRCUIT [POLICY]: runs one championship race as `corvanta-sim race`
// does and prints one line: the frame count and a 64-bit hash of every car's position, rotation
// and speed at the end of every frame. A speed-up of the frame loop, the physics or the car code
// must leave this line unchanged: the same race, bit for bit, not only the same results table.
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "bench/CarreraBanco.hpp"
#include "corvanta-sim/HuellaCarrera.hpp"
#include "corvanta-sim/SimRace.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SEED CLASS CIRCUIT [POLICY]\n", argv[0]);
    return 2;
  }
  engine::Log::SetLevel(engine::LogLevel::Silent);
  const engine::EngineConfig config = banco::ConfiguracionCarrera(argv[1]);
  sim::OpcionesCarrera opciones = banco::OpcionesCarrera(argv[2], argv[3]);
  if (argc > 4) opciones.politica = argv[4];
  opciones.progreso = false;
  engine::Engine motor(config);
  sim::HuellaCarrera huella;
  std::ostringstream resultado, errores;
  const int codigo = sim::CorrerCarrera(motor, opciones, resultado, errores, &huella);
  if (codigo != 0) {
    std::fprintf(stderr, "%s", errores.str().c_str());
    return codigo;
  }
  std::printf("%s\n", huella.Linea().c_str());
  return 0;
}
