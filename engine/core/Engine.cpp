/*
 * Builds the services the game runs on, steps them in a fixed order each frame and takes them down
 * again. The clock moves first, because the platform services and the audio read its delta later
 * in the same frame.
 */
#include "engine/core/Engine.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/AdService.hpp"
#include "engine/platform/ConsentService.hpp"
#include "engine/platform/GalleryPicker.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Navigation.hpp"

namespace engine {

// Members are built in the order the class declares them, not the order of this list: consent_
// must stay declared before ads_, which is built from it.
Engine::Engine(const EngineConfig& config)
    : config_(config),
      random_(config.seed),
      routines_(time_),
      prefs_(config.data_dir.empty() ? Preferences::OpenInMemory() : Preferences::Open(config.data_dir)),
      resources_(std::make_unique<Resources>()),
      audio_(std::make_unique<AudioSystem>()),
      physics_(std::make_unique<PhysicsWorld>()),
      renderer_(std::make_unique<NullRenderer>()),
      consent_(std::make_unique<platform::ConsentService>(config.data_dir)),
      ads_(std::make_unique<platform::AdService>(*consent_)),
      gallery_(std::make_unique<platform::GalleryPicker>()),
      navigation_(std::make_unique<ui::Navigation>()),
      scenes_(std::make_unique<SceneManager>(*this)) {
  time_.SetFixedDelta(config.fixed_delta);
}

Engine::~Engine() {
  // The presenters draw with objects of the surviving scene: they go before the scenes do, so that
  // nothing a scene's teardown does reaches them.
  ads_->SetPresenter(nullptr);
  consent_->SetPresenter(nullptr);
  // Unloading before the reset lets teardown code still reach the manager through scenes(); reset
  // clears the pointer before it deletes.
  scenes_->UnloadAll();
  scenes_.reset();
}

void Engine::SetRenderer(std::unique_ptr<Renderer> renderer) {
  renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void Engine::SetGalleryPicker(std::unique_ptr<platform::GalleryPicker> picker) {
  gallery_ = picker ? std::move(picker) : std::make_unique<platform::GalleryPicker>();
}

void Engine::Step(float frame_seconds) {
  time_.Advance(frame_seconds);
  physics_->Step();
  consent_->Pump(time_.unscaledDelta());
  ads_->Pump(time_.unscaledDelta());
  scenes_->RunStarts();
  ui::DispatchInput(*this);
  // Offered before the Poll below, so a dropped file can be answered in the same frame.
  for (const std::string& dropped : input_.dropped_files()) gallery_->OfferDroppedFile(dropped);
  gallery_->Poll();
  scenes_->RunUpdates();
  routines_.Step();
  scenes_->RunLateUpdates();
  // A source started during this frame's updates already moves on by this frame's time.
  audio_->Update(time_.unscaledDelta());
  renderer_->Render(*this);
  scenes_->EndOfFrame();
  // Cleared last, so the steps above work from the same frame's input.
  input_.Clear();
}

}  // namespace engine
