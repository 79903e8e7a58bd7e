// The race's speed: one frame of a twenty-car STANDARD race on circuit 0 in steady state, and a
// whole race settled headless, as `corvanta-sim race` runs it.
#include <benchmark/benchmark.h>

#include <memory>

#include "corvanta-sim/SimRace.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/Referencias.hpp"
#include "scenes/Registry.hpp"

namespace {

constexpr float kArranque = 30.0f;  // seconds of race before measuring: lights out, field spread

std::unique_ptr<engine::Engine> CarreraPreparada(std::uint64_t seed) {
  engine::Log::SetLevel(engine::LogLevel::Silent);
  engine::EngineConfig config;
  config.seed = seed;  // no data dir: the career lives in memory
  auto motor = std::make_unique<engine::Engine>(config);
  scenes::InstallGame(*motor);
  sim::OpcionesCarrera opciones;
  motor->scenes().LoadNow(sim::PrepararCarrera(*motor, opciones));
  return motor;
}

void BM_RaceFrameSteadyState(benchmark::State& state) {
  auto motor = CarreraPreparada(1);
  const int arranque = static_cast<int>(kArranque / motor->time().fixedDelta());
  for (int i = 0; i < arranque; ++i) motor->Step();
  for (auto _ : state) {
    motor->Step();
    if (Referencias::script_gamelogic->GetFinalCarrera()) state.SkipWithError("the race ended while measuring");
  }
}
// A fixed count: the race must not end while it is measured.
BENCHMARK(BM_RaceFrameSteadyState)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void BM_WholeRace(benchmark::State& state) {
  double sim_seconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto motor = CarreraPreparada(static_cast<std::uint64_t>(state.iterations()) + 1);
    state.ResumeTiming();
    while (!Referencias::script_gamelogic->GetFinalCarrera()) motor->Step();
    sim_seconds += motor->time().now();
    state.PauseTiming();
    motor.reset();
    state.ResumeTiming();
  }
  state.counters["sim_s_per_race"] = benchmark::Counter(sim_seconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeRace)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
