// A whole STANDARD season headless, as `corvanta-sim season --class 0` plays it: the sixteen
// championship races from the main menu's championship button through the preparation, the race
// with the scripted user, the advertisement scene and the results, on a career kept in memory.
// Counters: the races played and the realtime factor (seconds of racing and menus per second of
// wall time).
//
// A season takes seconds: one iteration is one season. Pin it to one core (`taskset -c N
// build/bench/bench_season`) on a shared machine.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "corvanta-sim/PoliticaTemporada.hpp"
#include "corvanta-sim/SimSeason.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "scenes/Registry.hpp"

namespace {

void BM_SeasonStandard(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Silent);
  double simulado = 0.0;
  std::size_t carreras = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::EngineConfig config;
    config.seed = 1;              // no data dir: a fresh career in memory
    config.presentation = false;  // as the simulator runs it
    auto motor = std::make_unique<engine::Engine>(config);
    scenes::InstallGame(*motor);
    auto politica = sim::CrearPoliticaTemporada("default");
    sim::OpcionesTemporada opciones;
    opciones.clase = 0;
    sim::ResultadoTemporada resultado;
    std::ostringstream err;
    std::string error;
    state.ResumeTiming();
    if (!sim::JugarTemporada(*motor, opciones, *politica, resultado, err, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    simulado += resultado.segundos_simulados;
    carreras += resultado.carreras.size();
  }
  state.counters["races"] = benchmark::Counter(static_cast<double>(carreras), benchmark::Counter::kAvgIterations);
  state.counters["realtime_factor"] = benchmark::Counter(simulado, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SeasonStandard)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
