/*
 * Keeps one live engine on a temporary folder and drives it a frame at a time. The constructor and
 * Restart both build through Create, so a restarted game meets the same seed, options and folder
 * as before. The engine goes first on teardown, then AlmacenDatos is unbound, and the folder is
 * removed last because dir_ is declared before engine_.
 */
#include "tests/support/Harness.hpp"

#include <atomic>
#include <cmath>
#include <string>

#include <unistd.h>

#include "engine/core/Log.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"
#include "scenes/Registry.hpp"

namespace testing_support {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  // The process id keeps test programs running side by side apart, and the counter separates
  // folders within one process.
  path_ = std::filesystem::temp_directory_path() /
          ("corvanta-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
  std::filesystem::create_directories(path_, ec);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(const Options& options) : options_(options) {
  if (options_.quiet_log) engine::Log::SetLevel(engine::LogLevel::Silent);
  Create();
}

Harness::~Harness() {
  engine_.reset();
  AlmacenDatos::Desvincular();
  engine::Log::SetLevel(engine::LogLevel::Info);
}

void Harness::Create() {
  engine::EngineConfig config;
  config.data_dir = dir_.path();
  config.seed = options_.seed;
  config.presentation = options_.presentation;
  engine_ = std::make_unique<engine::Engine>(config);
  if (options_.install_game) scenes::InstallGame(*engine_);
}

void Harness::Restart() {
  engine_.reset();
  AlmacenDatos::Desvincular();
  Create();
}

bool Harness::Load(std::string_view scene_name) { return engine_->scenes().LoadNow(scene_name); }

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step();
}

bool Harness::RunUntil(const std::function<bool()>& cond, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (cond()) return true;
    engine_->Step();
  }
  return cond();
}

void Harness::RunSeconds(float seconds) {
  // Part frames round up, so 0.05 s at 0.02 is 3 frames; the small subtraction stops a quotient
  // such as 50.00001 from becoming 51.
  const int frames = static_cast<int>(std::ceil(seconds / engine_->time().fixedDelta() - 1e-4f));
  Step(frames);
}

}  // namespace testing_support
