// The game in a window: SDL2 for the window, input and sound, OpenGL 3.3 core for the picture.
// The same scenes as the headless simulator, with the window's backends swapped in.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "corvanta/FrameClock.hpp"
#include "driver/ButtonPress.hpp"
#include "driver/PoliticaUsuario.hpp"
#include "driver/PreparacionCarrera.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/ImageCodec.hpp"
#include "engine/platform/SdlAudioBackend.hpp"
#include "engine/platform/SystemFilePicker.hpp"
#include "engine/platform/Links.hpp"
#include "engine/platform/Window.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/ui/EventSystem.hpp"
#include "scenes/Publicidad/FormularioConsentimiento.hpp"
#include "scenes/Registry.hpp"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoWindow = 3;
constexpr int kExitCareerUnusable = 4;  // a career this version must not play (a newer version saved it)
constexpr auto kIdleWait = std::chrono::milliseconds(1);  // when no step is due yet

using Clock = std::chrono::steady_clock;

struct Options {
  std::string data_dir;
  std::uint64_t seed = 1;
  std::string screenshot;
  long quit_after_frames = 0;  // 0: until the window is closed
  std::string scene;
  long warmup_frames = 0;            // game frames run undrawn before the first drawn frame
  bool autoplay = false;             // the simulator's scripted user plays the race
  std::vector<std::string> presses;  // buttons pressed before the last counted frame
};

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Presses the named on-screen button as a tap would; false (and why) when it cannot.
bool PressButton(engine::Engine& engine, const std::string& name) {
  std::string error;
  if (driver::PressButton(engine, name, &error)) return true;
  std::fprintf(stderr, "corvanta: %s\n", error.c_str());
  return false;
}

bool WriteScreenshot(const engine::gl::GlRenderer& renderer, const std::string& path) {
  const engine::Texture shot = renderer.ReadPixels();
  if (shot.empty() || !engine::image::EncodePngFile(shot, path)) {
    std::fprintf(stderr, "corvanta: cannot write the screenshot %s\n", path.c_str());
    return false;
  }
  engine::Log::Info("screenshot written to " + path);
  return true;
}

int Run(const Options& options, Clock::time_point started) {
  std::string error;
  auto window = engine::platform::Window::Open({}, error);
  if (!window) {
    std::fprintf(stderr, "corvanta: %s\n", error.c_str());
    return kExitNoWindow;
  }
  auto renderer = engine::gl::GlRenderer::Create(error);
  if (!renderer) {
    std::fprintf(stderr, "corvanta: cannot draw: %s\n", error.c_str());
    return kExitNoWindow;
  }
  engine::Log::Info("renderer: " + renderer->rendererName());
  engine::gl::GlRenderer& gl = *renderer;

  engine::EngineConfig config;
  config.data_dir = engine::ResolveDataDir(options.data_dir);
  config.seed = options.seed;
  // Declared after the window, so it goes first: the renderer frees its GL objects while the
  // context still exists.
  engine::Engine engine(config);
  // A career that cannot be saved this session (a folder the game may not write) is said in the
  // window's caption for as long as it lasts, besides the one log line.
  if (engine.prefs().Access() == engine::Preferences::StoreAccess::kReadOnly ||
      engine.prefs().Access() == engine::Preferences::StoreAccess::kMemoryOnly) {
    window->SetTitle("Corvanta - progress cannot be saved this session");
  }
  engine.SetRenderer(std::move(renderer));
  engine.SetGalleryPicker(std::make_unique<engine::platform::SystemFilePicker>());
  engine.links().SetOpener(&engine::platform::OpenLink);
  if (auto audio = engine::platform::SdlAudioBackend::Open(error)) {
    engine::Log::Info("sound: " + audio->deviceDriver());
    engine.audio().SetBackend(std::move(audio));
  } else {
    engine::Log::Warn("running silent, " + error);
  }
  scenes::InstallGame(engine);
  // In the window the house advertisements and the consent form are drawn for the player.
  scenes::InstalarPresentadoresPublicidad(engine);
  const std::string scene = driver::PrepararArranque(engine, options.scene);
  if (!engine.scenes().Has(scene)) {
    std::fprintf(stderr, "corvanta: no scene named '%s'\n", scene.c_str());
    return kExitUsage;
  }
  engine.scenes().LoadNow(scene);

  // A run that stops after a set number of frames (screenshots, tests) steps once per drawn
  // frame whatever the clock says, so it draws the same pictures on any machine.
  const bool counted_run = options.quit_after_frames > 0;
  std::unique_ptr<driver::PoliticaUsuario> player = options.autoplay ? driver::CrearPolitica("default") : nullptr;
  const float step = engine.time().fixedDelta();
  corvanta::FrameClock frame_clock(step);
  for (long i = 0; i < options.warmup_frames; ++i) {
    gl.SetFrameDrawn(false);
    if (player) player->AntesDelFotograma(engine);
    engine.Step(step);
  }
  long drawn = 0;
  long stepped = 0;
  double step_ms = 0.0;     // game frames, drawing included
  double render_ms = 0.0;   // the renderer's share of that
  double present_ms = 0.0;  // handing the frame to the display (the GPU's work, vsync)
  auto last = Clock::now();
  while (window->PumpEvents(engine.input())) {
    window->ApplySleepTimeout(engine.screen().sleepTimeout());
    const auto now = Clock::now();
    const int due = counted_run ? 1 : frame_clock.Advance(std::chrono::duration<double>(now - last).count());
    last = now;
    if (due == 0) {
      std::this_thread::sleep_for(kIdleWait);
      continue;
    }
    int width = 0, height = 0;
    window->DrawableSize(width, height);
    gl.SetDrawableSize(width, height);
    // The race speed the player picked (its control is in the race scene).
    const int frames = due * engine.time().framesPerDraw();
    const auto steps_started = Clock::now();
    if (counted_run && drawn + 1 == options.quit_after_frames) {
      for (const std::string& name : options.presses) {
        if (!PressButton(engine, name)) return kExitFailure;
      }
    }
    for (int i = 0; i < frames; ++i) {
      gl.SetFrameDrawn(i == frames - 1);
      if (player) player->AntesDelFotograma(engine);
      engine.Step(step);
    }
    step_ms += MillisecondsSince(steps_started);
    window->SetTextInput(engine::ui::FocusedField(engine) != nullptr);
    render_ms += gl.LastFrameStats().cpu_ms;
    stepped += frames;
    ++drawn;
    if (counted_run && drawn == options.quit_after_frames && !options.screenshot.empty() &&
        !WriteScreenshot(gl, options.screenshot))
      return kExitFailure;
    const auto present_started = Clock::now();
    window->Present();
    present_ms += MillisecondsSince(present_started);
    if (drawn == 1) {
      engine::Log::Info("first frame shown " + std::to_string(static_cast<long>(MillisecondsSince(started))) +
                        " ms after start");
    }
    if (counted_run && drawn >= options.quit_after_frames) break;
  }
  if (drawn > 0) {
    char line[320];
    std::snprintf(line, sizeof line,
                  "%ld frames drawn, %ld game frames: game logic %.3f ms per game frame, drawing %.3f ms per drawn "
                  "frame on the CPU, presenting %.3f ms; %d draw calls in the last frame",
                  drawn, stepped, (step_ms - render_ms) / static_cast<double>(stepped),
                  render_ms / static_cast<double>(drawn), present_ms / static_cast<double>(drawn),
                  gl.DrawCallsLastFrame());
    engine::Log::Info(line);
  }
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = Clock::now();
  CLI::App app{"corvanta: the Corvanta motorsport team-management game"};
  Options options;
  app.add_option("--data-dir", options.data_dir, "Folder of the saved career (default: XDG data folder)");
  app.add_option("--seed", options.seed, "Seed of the random draws (same seed, same run)");
  app.add_option("--scene", options.scene, "Scene to start in (default: the game's first scene)");
  app.add_option("--screenshot", options.screenshot,
                 "Write the last drawn frame to this PNG file and quit (after --quit-after-frames frames, else "
                 "after the first)");
  app.add_option("--quit-after-frames", options.quit_after_frames, "Quit after drawing this many frames")
      ->check(CLI::Range(1L, 100000000L));
  app.add_option("--warmup-frames", options.warmup_frames,
                 "Run this many game frames, undrawn, before the first drawn frame (to picture a race under way)")
      ->check(CLI::Range(0L, 100000000L));
  app.add_flag("--autoplay", options.autoplay,
               "Let the scripted user play: it closes the warnings, pits and changes lanes");
  app.add_option("--press", options.presses,
                 "Press this on-screen button (by object name) just before the last frame of --quit-after-frames; "
                 "repeatable");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? kExitOk : kExitUsage;
  }
  if (!options.screenshot.empty() && options.quit_after_frames == 0) options.quit_after_frames = 1;
  // An unknown scene is refused before the career is opened (opening it rotates its backups).
  if (!options.scene.empty() && !scenes::EsEscenaDelJuego(options.scene)) {
    std::fprintf(stderr, "corvanta: no scene named '%s'\n", options.scene.c_str());
    return kExitUsage;
  }
  // Refused before the window opens: the career is left untouched and no empty one is played.
  if (const std::string refusal = engine::Preferences::Refusal(engine::ResolveDataDir(options.data_dir));
      !refusal.empty()) {
    std::fprintf(stderr, "corvanta: %s\n", refusal.c_str());
    return kExitCareerUnusable;
  }
  return Run(options, started);
}
