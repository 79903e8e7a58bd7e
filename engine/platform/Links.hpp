#pragma once
// Web links the game opens (a sponsor's page, the privacy policy) in the desktop's browser, with
// xdg-open started directly (no shell reads the address). Only https:// addresses of plain
// printable characters are opened; anything else is refused.

#include <string_view>

namespace engine::platform {

// An https:// address with a host, without spaces, control characters or a leading '-'.
bool IsOpenableLink(std::string_view url);
// Starts xdg-open on the address and does not wait for it. False when the address is refused or
// xdg-open cannot be started.
bool OpenLink(std::string_view url);

}  // namespace engine::platform
