/*
 * Passes an address to the installed opener and reports failure by a warning and false.
 */
#include "engine/core/LinkService.hpp"

#include <string>

#include "engine/core/Log.hpp"

namespace engine {

bool LinkService::Open(std::string_view url) {
  // Recorded first, so refused requests are remembered too.
  last_requested_.assign(url);
  if (!opener_) {
    Log::Warn("link not opened (no browser in this run): " + last_requested_);
    return false;
  }
  if (!opener_(url)) {
    Log::Warn("link could not be opened: " + last_requested_);
    return false;
  }
  return true;
}

}  // namespace engine
