#pragma once
// The game's window (SDL2) and its OpenGL 3.3 core context. It can be resized freely — the
// picture stays 16:9 inside it, letterboxed — and F11 switches full screen. Each frame it turns
// the player's doings into the engine's input: left clicks and touches become taps in canvas
// units (through the letterbox; taps on the bars are dropped), the mouse pointer's place is kept
// (buttons light up under it), the game's keys become engine keys, typed text goes to the field
// being edited.

#include <memory>
#include <string>

#include "engine/core/Input.hpp"
#include "engine/core/Screen.hpp"
#include "engine/platform/Letterbox.hpp"

struct SDL_Window;
union SDL_Event;

namespace engine::platform {

class Window {
 public:
  struct Options {
    std::string title = "Corvanta";
    int width = 1280;   // pixels
    int height = 720;   // pixels
    bool vsync = true;  // wait for the display's refresh between frames
  };

  // Opens SDL's video, the window and its context (made current). Null, with the reason in
  // `error`, when there is no display or no OpenGL 3.3 core.
  static std::unique_ptr<Window> Open(const Options& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Everything that happened since the last call, into `input`. False once the player has
  // closed the window.
  bool PumpEvents(Input& input);
  // Shows the frame drawn into the back buffer.
  void Present();
  // Asks the system for typed text (the keyboard layout's characters, an input method's
  // compositions) while a text field is being edited, and stops asking once it is not.
  void SetTextInput(bool editing);
  bool textInput() const { return text_input_; }

  // The size of the GL picture, pixels (larger than the window's size on a high-density screen).
  void DrawableSize(int& width, int& height) const;
  // The letterbox in window coordinates, the space taps arrive in.
  Letterbox InputLetterbox() const;
  void ToggleFullscreen();
  // The caption of the window, where a notice that lasts the whole session can stand.
  void SetTitle(const std::string& title);
  bool fullscreen() const { return fullscreen_; }
  // Keeps the display awake, or lets it sleep after the system's idle time, as the game asks
  // (engine::Screen); called every frame, it reaches the system only when the request changes.
  void ApplySleepTimeout(SleepTimeout timeout);
  bool screenSaverEnabled() const;
  bool vsync() const { return vsync_; }

 private:
  Window() = default;
  void Handle(const SDL_Event& event, Input& input);
  void Tap(float window_x, float window_y, Input& input);
  // A held pointer moved this many window pixels: the drag in canvas units.
  void Drag(float window_dx, float window_dy, Input& input);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool vsync_ = false;
  bool open_ = true;
  bool text_input_ = false;
  SleepTimeout sleep_timeout_ = SleepTimeout::SystemSetting;
};

}  // namespace engine::platform
