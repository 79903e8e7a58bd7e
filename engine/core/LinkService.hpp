#pragma once
// Opens web links in the player's browser (a button of the main menu, a sponsor's page). The
// window program hands in the desktop's opener; a headless run has none, so a link there opens
// nothing and says so. Asking never fails loudly: a link that cannot be opened is logged and the
// game goes on.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class LinkService {
 public:
  using Opener = std::function<bool(std::string_view url)>;

  // True when the opener took the address. False (with a warning in the log) when it refused it,
  // could not start the browser, or there is no opener.
  bool Open(std::string_view url);

  // The desktop's opener (engine::platform::OpenLink); empty: none.
  void SetOpener(Opener opener) { opener_ = std::move(opener); }

  // The last address asked for, opened or not (for tests and the headless driver).
  const std::string& last_requested() const { return last_requested_; }

 private:
  Opener opener_;
  std::string last_requested_;
};

}  // namespace engine
