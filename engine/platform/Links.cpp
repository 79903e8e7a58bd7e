/*
 * Checks a web address and hands it to xdg-open as one argument of a spawned process. OpenLink
 * runs IsOpenableLink first and starts nothing when it fails; on success a detached thread
 * collects the ended child.
 */
#include "engine/platform/Links.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

#include "engine/core/Log.hpp"

extern char** environ;

namespace engine::platform {
namespace {

constexpr std::string_view kScheme = "https://";
constexpr std::size_t kMaxLinkLength = 2048;  // characters

}  // namespace

bool IsOpenableLink(std::string_view url) {
  if (url.size() > kMaxLinkLength || !url.starts_with(kScheme)) return false;
  const std::string_view rest = url.substr(kScheme.size());
  if (rest.empty() || rest.front() == '/' || rest.front() == '.' || rest.front() == ':') return false;
  for (const char c : url) {
    const auto b = static_cast<unsigned char>(c);
    // Printable ASCII without the space; anything else should have been percent-encoded.
    if (b <= 0x20u || b >= 0x7Fu) return false;
  }
  return true;
}

bool OpenLink(std::string_view url) {
  if (!IsOpenableLink(url)) {
    Log::Warn("links: refused to open '" + std::string(url) + "' (only https:// addresses are opened)");
    return false;
  }
  std::string program = "xdg-open";
  // argv wants writable, null-terminated text, which a string_view doesn't promise, hence the
  // owned copies.
  std::string address(url);
  char* argv[] = {program.data(), address.data(), nullptr};
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // An ignored signal stays ignored across a spawn, so SIGPIPE is put back to its default action
  // for the child.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  pid_t pid = 0;
  const int status = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  // posix_spawnp returns the error number itself instead of setting errno.
  if (status != 0) {
    Log::Warn("links: cannot start xdg-open for '" + address + "'");
    return false;
  }
  // The game does not wait for the browser; a helper thread reaps xdg-open when it ends.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace engine::platform
