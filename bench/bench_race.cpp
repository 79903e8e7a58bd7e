// The race's speed, on the three bench races (class/circuit 0/0, 1/5 and 2/3, seed 1): one frame
// of the twenty-car field in steady state, and a whole race settled headless exactly as
// `corvanta-sim race` runs it, scripted user included. The whole-race benchmark reports the
// realtime factor (seconds of race per second of wall time) as a counter; the scene's loading is
// left out of the timing, as the simulator leaves it out of its own figure.
//
// The machine is often shared: pin it to one core (`taskset -c N build/bench/bench_race`) and
// repeat (`--benchmark_repetitions=5`).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "corvanta-sim/SimRace.hpp"
#include "driver/PoliticaUsuario.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/Referencias.hpp"
#include "scenes/Registry.hpp"

namespace {

constexpr float kArranque = 30.0f;  // seconds of race before measuring: lights out, field spread
constexpr std::uint64_t kSemilla = 1;

struct Carrera {
  std::unique_ptr<engine::Engine> motor;
  std::unique_ptr<driver::PoliticaUsuario> politica;

  void Fotograma() {
    politica->AntesDelFotograma(*motor);
    motor->Step();
  }
};

Carrera CarreraPreparada(const benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Silent);
  engine::EngineConfig config;
  config.seed = kSemilla;  // no data dir: the career lives in memory
  config.presentation = false;  // as `corvanta-sim race` runs it
  Carrera carrera{std::make_unique<engine::Engine>(config), driver::CrearPolitica("default")};
  scenes::InstallGame(*carrera.motor);
  sim::OpcionesCarrera opciones;
  opciones.clase = static_cast<int>(state.range(0));
  opciones.circuito = static_cast<int>(state.range(1));
  carrera.motor->scenes().LoadNow(sim::PrepararCarrera(*carrera.motor, opciones));
  return carrera;
}

void CarrerasBanco(benchmark::internal::Benchmark* b) {
  b->ArgNames({"class", "circuit"});
  b->Args({0, 0});
  b->Args({1, 5});
  b->Args({2, 3});
}

void BM_RaceFrameSteadyState(benchmark::State& state) {
  Carrera carrera = CarreraPreparada(state);
  const int arranque = static_cast<int>(kArranque / carrera.motor->time().fixedDelta());
  for (int i = 0; i < arranque; ++i) carrera.Fotograma();
  for (auto _ : state) {
    carrera.Fotograma();
    if (Referencias::script_gamelogic->GetFinalCarrera()) state.SkipWithError("the race ended while measuring");
  }
}
// A fixed count: the race must not end while it is measured.
BENCHMARK(BM_RaceFrameSteadyState)->Apply(CarrerasBanco)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void BM_WholeRace(benchmark::State& state) {
  double segundos_carrera = 0.0;
  double segundos_pared = 0.0;
  double fotogramas = 0.0;
  for (auto _ : state) {
    Carrera carrera = CarreraPreparada(state);
    const auto inicio = std::chrono::steady_clock::now();
    while (!Referencias::script_gamelogic->GetFinalCarrera()) {
      carrera.Fotograma();
      fotogramas += 1.0;
    }
    const double pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    state.SetIterationTime(pared);
    segundos_pared += pared;
    segundos_carrera += carrera.motor->time().now();
  }
  // Seconds of race per second of wall time, over the race loops only: the realtime factor.
  state.counters["realtime_factor"] = segundos_pared > 0.0 ? segundos_carrera / segundos_pared : 0.0;
  state.counters["frames"] = benchmark::Counter(fotogramas, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeRace)->Apply(CarrerasBanco)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
