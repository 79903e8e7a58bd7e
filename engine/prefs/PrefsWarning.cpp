/*
 * Prefixes each warning with its source and writes it to the log.
 */
#include "engine/prefs/PrefsWarning.hpp"

#include <string>

#include "engine/core/Log.hpp"

namespace engine::prefs_detail {

void WarnPreferences(std::string_view message) { Log::Warn("preferences: " + std::string(message)); }

}  // namespace engine::prefs_detail
