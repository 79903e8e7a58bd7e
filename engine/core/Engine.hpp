#pragma once
// The one context through which the game reaches the platform: clock, random draws, scenes,
// routines, physics, the preferences store, resources, audio, rendering, input and web links. A
// test creates a fresh one; the two programs create one each and run frames on it.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Input.hpp"
#include "engine/core/LinkService.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Time.hpp"

namespace engine {

class AudioSystem;
class PhysicsWorld;
namespace platform {
class AdService;
class ConsentService;
}  // namespace platform
class Preferences;
class Renderer;
class Resources;
namespace platform {
class GalleryPicker;
}
namespace ui {
class Navigation;
}

struct EngineConfig {
  std::filesystem::path data_dir;  // resolved already; empty: a store kept in memory only
  std::uint64_t seed = 1;
  float fixed_delta = Time::kDefaultFixedDelta;
  // Whether presentation components (PresentationComponent.hpp) get their Update and LateUpdate.
  // Off for the headless simulator: nobody watches its races, and they play out the same.
  bool presentation = true;
};

class Engine {
 public:
  explicit Engine(const EngineConfig& config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  SceneManager& scenes() { return *scenes_; }
  PhysicsWorld& physics() { return *physics_; }
  Preferences& prefs() { return *prefs_; }
  Resources& resources() { return *resources_; }
  AudioSystem& audio() { return *audio_; }
  Renderer& renderer() { return *renderer_; }
  Input& input() { return input_; }
  Screen& screen() { return screen_; }
  // The house advertisements and the consent form (platform services that also run headless).
  platform::AdService& ads() { return *ads_; }
  platform::ConsentService& consent() { return *consent_; }
  // The picture picker (a team's livery): answered by script headless, by the desktop's file
  // chooser, a dropped file or the game's path field in the window.
  platform::GalleryPicker& gallery() { return *gallery_; }
  LinkService& links() { return links_; }
  // The keyboard's and the mouse pointer's way round the screens' widgets.
  ui::Navigation& navigation() { return *navigation_; }
  const EngineConfig& config() const { return config_; }

  // The window swaps in its real backends; headless keeps the null ones.
  void SetRenderer(std::unique_ptr<Renderer> renderer);
  void SetGalleryPicker(std::unique_ptr<platform::GalleryPicker> picker);

  // One frame of frame_seconds (the fixed delta when omitted):
  // clock, trigger contacts, the platform services' completions, Start, taps to the UI, a picked
  // picture's answer, Update, routines, LateUpdate, audio, drawing, then destruction and any
  // scene load asked for during the frame.
  void Step(float frame_seconds);
  void Step() { Step(time_.fixedDelta()); }

  int NextInstanceId() { return next_instance_id_++; }

 private:
  EngineConfig config_;
  Time time_;
  Random random_;
  RoutineScheduler routines_;
  Input input_;
  LinkService links_;
  Screen screen_;
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<platform::ConsentService> consent_;
  std::unique_ptr<platform::AdService> ads_;
  std::unique_ptr<platform::GalleryPicker> gallery_;
  std::unique_ptr<ui::Navigation> navigation_;
  int next_instance_id_ = 1;
  // Last: scenes unload before the services their components use.
  std::unique_ptr<SceneManager> scenes_;
};

}  // namespace engine
