// race_timing SEED CLASS CIRCUIT RUNS: the realtime factor of one race on a shared machine. It
// runs the same race RUNS times, as `corvanta-sim race` runs it (scripted user, no presentation),
// times every frame, and adds up each frame's least time over the runs: another process can only
// make a frame slower, and a race is the same frame for frame in every run, so the sum is the
// race's time with the interference taken out. Prints that figure beside the best and the median
// whole run. Pin it to one core (`taskset -c N`).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/CarreraBanco.hpp"
#include "corvanta-sim/SimRace.hpp"
#include "driver/PoliticaUsuario.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/Referencias.hpp"
#include "scenes/Registry.hpp"

namespace {

using Reloj = std::chrono::steady_clock;

double Segundos(Reloj::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || std::atoi(argv[4]) < 1) {
    std::fprintf(stderr, "usage: %s SEED CLASS CIRCUIT RUNS\n", argv[0]);
    return 2;
  }
  engine::Log::SetLevel(engine::LogLevel::Silent);
  const int vueltas = std::atoi(argv[4]);
  std::vector<Reloj::duration> mejores;  // by frame
  std::vector<double> paredes;          // by run, s
  double simulado = 0.0;
  for (int r = 0; r < vueltas; ++r) {
    const engine::EngineConfig config = banco::ConfiguracionCarrera(argv[1]);
    const sim::OpcionesCarrera opciones = banco::OpcionesCarrera(argv[2], argv[3]);
    auto politica = driver::CrearPolitica(opciones.politica);
    engine::Engine motor(config);
    scenes::InstallGame(motor);
    if (!motor.scenes().LoadNow(sim::PrepararCarrera(motor, opciones)) || !Referencias::script_gamelogic) {
      std::fprintf(stderr, "the race scene could not be loaded\n");
      return 1;
    }
    const GameLogic& logica = *Referencias::script_gamelogic;
    std::size_t fotograma = 0;
    const Reloj::time_point inicio = Reloj::now();
    while (!logica.GetFinalCarrera()) {
      const Reloj::time_point antes = Reloj::now();
      politica->AntesDelFotograma(motor);
      motor.Step();
      const Reloj::duration d = Reloj::now() - antes;
      if (fotograma == mejores.size()) {
        mejores.push_back(d);
      } else if (fotograma < mejores.size()) {
        mejores[fotograma] = std::min(mejores[fotograma], d);
      }
      ++fotograma;
    }
    paredes.push_back(Segundos(Reloj::now() - inicio));
    simulado = motor.time().now();
  }
  Reloj::duration suma{};
  for (const Reloj::duration d : mejores) suma += d;
  std::sort(paredes.begin(), paredes.end());
  const double limpio = Segundos(suma);
  std::printf("frames %zu  realtime factor %.0f (least time of each frame over %d runs: %.1f ms, %.2f us a frame)"
              "  best run %.0f  median run %.0f\n",
              mejores.size(), simulado / limpio, vueltas, limpio * 1e3, limpio * 1e6 / static_cast<double>(mejores.size()),
              simulado / paredes.front(), simulado / paredes[paredes.size() / 2]);
  return 0;
}
