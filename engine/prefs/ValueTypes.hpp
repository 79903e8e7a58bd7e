#pragma once
// The names of the three value types, in the order of Preferences::Value's alternatives. The same
// names go into the store's type column and into the JSON dump, so a file and a dump read alike.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/prefs/Preferences.hpp"

namespace engine::prefs_detail {

inline constexpr std::array<std::string_view, std::variant_size_v<Preferences::Value>> kValueTypeNames{"int", "float",
                                                                                                       "string"};

inline std::string_view TypeName(const Preferences::Value& value) { return kValueTypeNames[value.index()]; }

// The alternative index for a stored type name; empty for a name this build does not know.
inline std::optional<std::size_t> TypeIndex(std::string_view name) {
  for (std::size_t i = 0; i < kValueTypeNames.size(); ++i) {
    if (kValueTypeNames[i] == name) return i;
  }
  return std::nullopt;
}

}  // namespace engine::prefs_detail
