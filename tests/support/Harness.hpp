#pragma once
// The headless test harness: a fresh engine with the game installed, a temporary data folder and
// a fixed seed; load a scene by name, step frames or run until a condition holds.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/Engine.hpp"

namespace testing_support {

// A temporary folder, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class Harness {
 public:
  struct Options {
    std::uint64_t seed = 1;
    bool install_game = true;
    bool quiet_log = true;
    bool presentation = true;  // EngineConfig::presentation
  };
  Harness();
  explicit Harness(const Options& options);
  ~Harness();

  engine::Engine& engine() { return *engine_; }
  engine::Scene& scene() { return *engine_->scenes().active(); }
  const std::filesystem::path& data_dir() const { return dir_.path(); }

  // Loads at once; false when no such scene exists.
  bool Load(std::string_view scene_name);
  void Step(int frames = 1);
  // Runs frames until cond() holds; false when max_frames passed first.
  bool RunUntil(const std::function<bool()>& cond, int max_frames);
  // Runs frames covering this much game time at the fixed delta.
  void RunSeconds(float seconds);

  // Replaces the engine by a new one on the same data folder (a restart of the game).
  void Restart();

  engine::Object* Find(std::string_view name_or_path) { return engine_->scenes().Find(name_or_path); }

 private:
  void Create();

  Options options_;
  TempDir dir_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
