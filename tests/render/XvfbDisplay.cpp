#include "tests/render/XvfbDisplay.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

extern char** environ;

namespace render_testing {
namespace {

constexpr int kStartTimeoutMs = 10000;  // for the server to say which display it took
constexpr const char* kScreen = "1280x720x24";

std::string& DisplayName() {
  static std::string name;
  return name;
}

class XvfbEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string fd_text = std::to_string(fds[1]);
    std::string args[] = {"Xvfb", "-displayfd", fd_text, "-screen", "0", kScreen, "-nolisten", "tcp", "-noreset"};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data(),
                    args[5].data(), args[6].data(), args[7].data(), args[8].data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
      ::close(fds[0]);
      pid_ = 0;
      FAIL() << "the render tests need Xvfb (Debian package xvfb) on the PATH";
    }
    std::string number;
    pollfd wait_for{fds[0], POLLIN, 0};
    while (::poll(&wait_for, 1, kStartTimeoutMs) > 0) {
      char c = 0;
      if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    ::close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    DisplayName() = ":" + number;
    ::setenv("DISPLAY", DisplayName().c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    // No sound card on a test machine: SDL's silent driver still runs the game's mixer.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // In a sanitizer build the programs started here skip the leak check: the display's libraries
    // (D-Bus, Mesa's driver, unloaded before the check runs) keep memory to the end by design,
    // and what they keep cannot be told apart from ours. Memory errors are still caught.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
    ::setenv("ASAN_OPTIONS", options.c_str(), 1);
  }

  void TearDown() override {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
};

// gtest owns the environment it is given.
[[maybe_unused]] ::testing::Environment* const kXvfb =
    ::testing::AddGlobalTestEnvironment(std::make_unique<XvfbEnvironment>().release());

}  // namespace

const std::string& TestDisplay() { return DisplayName(); }

}  // namespace render_testing

// The same for this test program, which opens windows itself (read only by sanitizer builds).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
