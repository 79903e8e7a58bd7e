#pragma once
// The one place the preferences store reports trouble (a damaged file moved aside, a backup that
// could not be made, a write that failed). The game keeps running; the line tells the player or a
// developer what happened to the career file.

#include <string_view>

namespace engine::prefs_detail {

void WarnPreferences(std::string_view message);

}  // namespace engine::prefs_detail
