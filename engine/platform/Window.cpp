/*
 * Opens an SDL window with an OpenGL context and feeds SDL's event queue into the engine's Input.
 * Open must succeed first, since the other methods work on the window and context it creates.
 * PumpEvents then drains the queue through Handle, which passes presses to Tap and movement to
 * Drag; both convert window coordinates with a letterbox computed afresh from the current window
 * size, so a resize needs no bookkeeping. Full screen, text input and sleep state are remembered
 * in fields, the last two so that repeated requests cost nothing.
 */
#include "engine/platform/Window.hpp"

#include <SDL.h>

#include "engine/core/Log.hpp"
#include "engine/platform/KeyMap.hpp"

namespace engine::platform {
namespace {

constexpr int kMinimumWidth = 320;   // pixels
constexpr int kMinimumHeight = 180;  // pixels
constexpr int kDepthBits = 24;

// The video drivers that show a window on a screen. SDL would otherwise fall back to drawing
// off screen when there is no display, and the player would see nothing.
constexpr const char* kDisplayDrivers = "x11,wayland,KMSDRM";

bool HasDisplayVariable() {
  const char* x = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x && *x) || (wayland && *wayland);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error) {
  // A touch is a tap of its own; SDL must not also send it as a mouse click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // An explicit SDL_VIDEODRIVER in the environment is the user's choice and wins.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, kDisplayDrivers);
  // The driver is chosen here, so both hints have to be set before this call.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open the game window: ") +
            (HasDisplayVariable() ? "" : "no display (neither DISPLAY nor WAYLAND_DISPLAY is set); ") +
            "SDL says: " + SDL_GetError();
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and context, so they must come before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);

  // The constructor is private, which std::make_unique could not reach.
  std::unique_ptr<Window> window(new Window());
  window->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window->window_) {
    error = std::string("cannot open the game window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window->window_, kMinimumWidth, kMinimumHeight);
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    error = std::string("the display offers no OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;  // the destructor closes the window
  }
  SDL_GL_MakeCurrent(window->window_, static_cast<SDL_GLContext>(window->context_));
  // The swap interval applies to the current context, hence after SDL_GL_MakeCurrent. vsync_ is
  // true only when it was asked for and the driver accepted it.
  window->vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  // Typed text is asked of the system only while a field is being edited (SetTextInput).
  SDL_StopTextInput();
  // SDL keeps the display awake for as long as its video is up; the game lets it sleep except
  // where it asks otherwise.
  SDL_EnableScreenSaver();
  return window;
}

// The context goes before the window it was created for, and the video subsystem last.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ApplySleepTimeout(SleepTimeout timeout) {
  // The field starts as SystemSetting, which matches the screen saver Open enables, so the first
  // such request can be skipped too.
  if (timeout == sleep_timeout_) return;
  sleep_timeout_ = timeout;
  if (timeout == SleepTimeout::NeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

bool Window::screenSaverEnabled() const { return SDL_IsScreenSaverEnabled() == SDL_TRUE; }

void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

Letterbox Window::InputLetterbox() const {
  int w = 0, h = 0;
  // Mouse events use window units, not drawable pixels, which can differ on a high-density screen.
  SDL_GetWindowSize(window_, &w, &h);
  return Letterbox::Fit(w, h);
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::ToggleFullscreen() {
  const bool want = !fullscreen_;
  // The flag flips only on success, so after a refusal the next toggle tries the same switch
  // again.
  if (SDL_SetWindowFullscreen(window_, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
    fullscreen_ = want;
  } else {
    Log::Warn(std::string("window: cannot switch full screen: ") + SDL_GetError());
  }
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::SetTextInput(bool editing) {
  if (editing == text_input_) return;
  text_input_ = editing;
  if (editing) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void Window::Tap(float window_x, float window_y, Input& input) {
  if (const auto point = InputLetterbox().ToCanvas(Vec2(window_x, window_y))) input.PushTap(*point);
}

void Window::Drag(float window_dx, float window_dy, Input& input) {
  const Letterbox box = InputLetterbox();
  // A movement is a difference, so only the scale matters and not the bars' offset: at scale 0.5,
  // 10 window pixels become 20 canvas units. The check avoids dividing by zero.
  if (box.scale > 0.0f) input.PushDrag(Vec2(window_dx, window_dy) / box.scale);
}

void Window::Handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_QUIT:
      open_ = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        // Held is set even for a press on the bars, where Tap pushes nothing.
        input.SetPointerHeld(true);
        Tap(static_cast<float>(event.button.x), static_cast<float>(event.button.y), input);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) input.SetPointerHeld(false);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.SetPointerPosition(
          InputLetterbox().ToCanvas(Vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
        Drag(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel), input);
      }
      break;
    case SDL_WINDOWEVENT:
      // No motion arrives from outside the window, so the last position would otherwise linger.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.SetPointerPosition(std::nullopt);
      break;
    case SDL_FINGERDOWN: {
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      input.SetPointerHeld(true);
      // SDL gives finger positions as fractions of the window: x = 0.25 in a window 1280 wide is
      // 320.
      Tap(event.tfinger.x * static_cast<float>(w), event.tfinger.y * static_cast<float>(h), input);
      break;
    }
    case SDL_FINGERUP:
      input.SetPointerHeld(false);
      break;
    case SDL_FINGERMOTION: {
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      Drag(event.tfinger.dx * static_cast<float>(w), event.tfinger.dy * static_cast<float>(h), input);
      break;
    }
    case SDL_KEYDOWN: {
      const auto key = KeyFromSdl(event.key.keysym.sym);
      if (!key) break;
      // Held keys repeat only where that means something: rubbing out a name.
      if (event.key.repeat != 0 && *key != Key::Backspace) break;
      // Repeats were dropped above, so holding F11 switches once. The key still reaches the input
      // as well.
      if (*key == Key::F11) ToggleFullscreen();
      input.PushKey(*key);
      break;
    }
    case SDL_TEXTINPUT:
      input.PushText(event.text.text);
      break;
    case SDL_DROPFILE:
      if (event.drop.file) {
        input.PushDroppedFile(event.drop.file);
        // SDL leaves freeing the dropped path to the receiver of the event.
        SDL_free(event.drop.file);
      }
      break;
    default:
      break;
  }
}

bool Window::PumpEvents(Input& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, input);
  // Nothing sets open_ back to true, so after a quit every later call returns false too.
  return open_;
}

}  // namespace engine::platform
