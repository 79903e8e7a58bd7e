#pragma once
// The keys by name, for scripts that drive the game (`corvanta-sim ui key:Escape`): "Escape",
// "Enter", "Backspace", "Tab", "Space", "1", "2", "3", "P", "C", "Plus", "Minus", "F11". A name is
// matched without regard to case; "Esc" and "Return" are accepted too.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Input.hpp"

namespace engine {

std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);
// Every key's name, comma separated, for an error message.
std::string KeyNames();

}  // namespace engine
