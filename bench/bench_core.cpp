// One frame of a scene with 2,000 components: the cost of the frame loop itself (Start checks,
// Update, routines, LateUpdate, end of frame) with light per-component work. And one frame of a
// scene shaped like a race with its HUD: a few components that update, many that never do
// (colliders, renderers, waypoints, labels), and hidden panels waiting to be shown.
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

constexpr int kUpdating = 150;        // the cars' controllers and the race logic
constexpr int kStill = 400;           // components with neither Update nor LateUpdate
constexpr int kHiddenPanels = 40;     // menus and warnings, inactive until shown
constexpr int kWidgetsPerPanel = 10;  // each waits for its first showing to start

// A widget: it sets itself up before its first frame and is refreshed by others.
class Still : public engine::Component {
 public:
  void Start() override { started_ = true; }
  bool started_ = false;
};

void BM_FrameWithHiddenPanels(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Silent);
  engine::Engine e(engine::EngineConfig{});
  e.scenes().Register("Bench", [](engine::Scene& s) {
    for (int i = 0; i < kUpdating; ++i) s.CreateObject("Car").AddComponent<Mover>();
    for (int i = 0; i < kStill; ++i) s.CreateObject("Still").AddComponent<Still>();
    for (int p = 0; p < kHiddenPanels; ++p) {
      auto& panel = s.CreateObject("Panel");
      panel.SetActive(false);
      for (int w = 0; w < kWidgetsPerPanel; ++w) s.CreateObject("Widget", &panel.transform()).AddComponent<Still>();
    }
  });
  e.scenes().LoadNow("Bench");
  e.Step();
  for (auto _ : state) e.Step();
  state.counters["components"] = kUpdating + kStill + kHiddenPanels * kWidgetsPerPanel;
}
BENCHMARK(BM_FrameWithHiddenPanels)->Unit(benchmark::kMicrosecond);

}  // namespace
