/*
 * Folds SDL's key codes into the game's own keys with a single switch, so one game key can answer
 * to several physical ones, such as the digit row and the keypad.
 */
#include "engine/platform/KeyMap.hpp"

#include <SDL_keycode.h>

namespace engine::platform {

std::optional<Key> KeyFromSdl(std::int32_t code) {
  switch (code) {
    case SDLK_1:
    case SDLK_KP_1:
      return Key::Digit1;
    case SDLK_2:
    case SDLK_KP_2:
      return Key::Digit2;
    case SDLK_3:
    case SDLK_KP_3:
      return Key::Digit3;
    case SDLK_p:
      return Key::P;
    case SDLK_c:
      return Key::C;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    // "+" shares its key with "=" on most layouts: either press speeds the race up.
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
      return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return Key::Minus;
    case SDLK_F11:
      return Key::F11;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_TAB:
      return Key::Tab;
    // A code without a case gives no key, so a new value in Key is not returned until it gets one
    // here.
    default:
      return std::nullopt;
  }
}

}  // namespace engine::platform
