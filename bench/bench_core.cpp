// One frame of a scene with 2,000 components: the cost of the frame loop itself (Start checks,
// Update, routines, LateUpdate, end of frame) with light per-component work.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace {

constexpr int kObjects = 1000;
constexpr int kComponentsPerObject = 2;

class Mover : public engine::Component {
 public:
  // A car-sized amount of bookkeeping: move along by the frame time.
  void Update() override {
    auto& t = transform();
    t.SetLocalPosition(t.localPosition() + engine::Vec3(0.0f, 0.0f, 70.0f * engine().time().delta()));
  }
};

class Follower : public engine::Component {
 public:
  void LateUpdate() override { sum_ += transform().position().x; }
  float sum_ = 0.0f;
};

void BM_FrameWith2000Components(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Silent);
  engine::Engine e(engine::EngineConfig{});
  e.scenes().Register("Bench", [](engine::Scene& s) {
    for (int i = 0; i < kObjects; ++i) {
      auto& o = s.CreateObject("O" + std::to_string(i));
      o.transform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
      o.AddComponent<Mover>();
      o.AddComponent<Follower>();
    }
  });
  e.scenes().LoadNow("Bench");
  e.Step();
  for (auto _ : state) e.Step();
  state.counters["components"] = kObjects * kComponentsPerObject;
}
BENCHMARK(BM_FrameWith2000Components)->Unit(benchmark::kMicrosecond);

}  // namespace
