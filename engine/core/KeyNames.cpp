/*
 * Translates between key names and Key values through one small table, searched from the top in
 * both directions. Name lookup takes any entry, while the reverse lookup and the full list use the
 * first entry for each key.
 */
#include "engine/core/KeyNames.hpp"

#include <array>
#include <utility>

namespace engine {
namespace {

// Order matters: KeyName returns the first match, so a key's main name must stand before its
// aliases. The array size counts aliases too: 13 keys and 2 aliases make 15.
constexpr std::array<std::pair<std::string_view, Key>, 15> kNames = {{
    {"Escape", Key::Escape},
    {"Enter", Key::Enter},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"Space", Key::Space},
    {"1", Key::Digit1},
    {"2", Key::Digit2},
    {"3", Key::Digit3},
    {"P", Key::P},
    {"C", Key::C},
    {"Plus", Key::Plus},
    {"Minus", Key::Minus},
    {"F11", Key::F11},
    // Other names players use for the same keys; never given back by KeyName.
    {"Esc", Key::Escape},
    {"Return", Key::Enter},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds only ASCII A to Z, independent of the locale.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  for (const auto& [n, key] : kNames) {
    if (SameIgnoringCase(n, name)) return key;
  }
  return std::nullopt;
}

std::string_view KeyName(Key key) {
  for (const auto& [n, k] : kNames) {
    if (k == key) return n;
  }
  return {};
}

std::string KeyNames() {
  std::string list;
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    if (!list.empty()) list += ", ";
    list += KeyName(static_cast<Key>(k));
  }
  return list;
}

}  // namespace engine
