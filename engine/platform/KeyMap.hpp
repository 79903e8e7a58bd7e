#pragma once
// The keys the game listens to, from SDL's key codes: the race's number keys (1/2/3), P (pause),
// C (camera), Esc, + and − (race speed, main keyboard or keypad), F11 (full screen), Enter,
// Backspace, Space and Tab (focus to the next button). Every other key is none of the game's business.

#include <cstdint>
#include <optional>

#include "engine/core/Input.hpp"

namespace engine::platform {

// `code` is an SDL_Keycode (SDLK_…).
std::optional<Key> KeyFromSdl(std::int32_t code);

}  // namespace engine::platform
