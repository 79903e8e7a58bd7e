// The career store's two hot paths: a Set the game makes after every race event (committed to disk
// before it returns), and a Get that screens make every frame (a lookup in memory).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/prefs/Preferences.hpp"

namespace {

// Entries in a store of a career some seasons in, so a Get searches a realistically sized map.
constexpr int kCareerEntries = 2000;

class ScratchDataDir {
 public:
  ScratchDataDir() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    path_ = std::filesystem::temp_directory_path(ec) /
            ("corvanta-bench-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_, ec);
  }
  ~ScratchDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDataDir(const ScratchDataDir&) = delete;
  ScratchDataDir& operator=(const ScratchDataDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void FillCareer(engine::Preferences& prefs) {
  for (int i = 0; i < kCareerEntries; ++i) prefs.SetInt("career.entry." + std::to_string(i), i);
}

void BM_PrefsSetInt(benchmark::State& state) {
  ScratchDataDir dir;
  auto prefs = engine::Preferences::Open(dir.path());
  FillCareer(*prefs);
  int money = 0;
  for (auto _ : state) {
    // A new value every time, so every iteration really commits a write.
    prefs->SetInt("career.money", ++money);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMicrosecond);

void BM_PrefsGetInt(benchmark::State& state) {
  ScratchDataDir dir;
  auto prefs = engine::Preferences::Open(dir.path());
  FillCareer(*prefs);
  prefs->SetInt("career.money", 1250000);
  for (auto _ : state) {
    benchmark::DoNotOptimize(prefs->GetInt("career.money"));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
