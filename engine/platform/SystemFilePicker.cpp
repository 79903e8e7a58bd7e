/*
 * Runs an installed file dialog as a child process and turns what it prints into the answer to a
 * pick. OnPickStarted spawns the dialog with its standard output on a pipe, Poll drains the pipe
 * without blocking and answers once the child has exited, and OnPickEnded or the destructor stops
 * a dialog still open. child_ and output_ are set together and go back to -1 together, which marks
 * that no dialog runs.
 */
#include "engine/platform/SystemFilePicker.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.hpp"

extern char** environ;

namespace engine::platform {
namespace {

constexpr std::size_t kMaxPrintedPath = 4096;  // bytes: a longer answer is not a path

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  // Directories often carry the execute bit as well, so the regular-file test is needed.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string FindOnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/bin:/bin";
  while (!dirs.empty()) {
    const std::size_t colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    // Empty entries are skipped: "/a::/b" tries just /a and /b.
    if (!dir.empty()) {
      std::string candidate(dir);
      candidate += '/';
      candidate += program;
      if (IsExecutableFile(candidate)) return candidate;
    }
    if (colon == std::string_view::npos) break;
    dirs.remove_prefix(colon + 1);
  }
  return {};
}

}  // namespace

std::string SystemFilePicker::FindChooser() {
  // The order is the preference: kdialog is used only where zenity isn't found.
  for (const char* program : {"zenity", "kdialog"}) {
    if (std::string found = FindOnPath(program); !found.empty()) return found;
  }
  return {};
}

std::vector<std::string> SystemFilePicker::ChooserArguments(const std::string& chooser, const PickRequest& request) {
  const bool png = request.mime_type == "image/png";
  // The chooser is a full path, so its ending tells which program's options apply.
  if (chooser.ends_with("kdialog")) {
    return {chooser, "--title", request.title, "--getopenfilename", ".", png ? "image/png" : request.mime_type};
  }
  std::vector<std::string> args = {chooser, "--file-selection", "--title=" + request.title};
  if (png) args.push_back("--file-filter=PNG | *.png *.PNG");
  return args;
}

SystemFilePicker::SystemFilePicker() : chooser_(FindChooser()) {
  Log::Info(chooser_.empty() ? "pictures: no file chooser installed, the game asks for a path"
                             : "pictures: file chooser " + chooser_);
}

SystemFilePicker::~SystemFilePicker() { StopChooser(); }

void SystemFilePicker::OnPickStarted() {
  if (chooser_.empty()) return;
  int pipe_fds[2];
  // O_CLOEXEC keeps both pipe ends out of the spawned program; the dup2 copy on its standard
  // output lacks the flag and stays open.
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return;
  std::vector<std::string> args = ChooserArguments(chooser_, Request());
  std::vector<char*> argv;
  // argv points into the strings of args, so args must stay unchanged until the spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  pid_t pid = -1;
  const int status = posix_spawn(&pid, chooser_.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  if (status != 0) {
    ::close(pipe_fds[0]);
    Log::Warn("pictures: cannot start " + chooser_ + ", the game asks for a path");
    return;
  }
  ::fcntl(pipe_fds[0], F_SETFL, ::fcntl(pipe_fds[0], F_GETFL) | O_NONBLOCK);
  child_ = pid;
  output_ = pipe_fds[0];
  printed_.clear();
}

void SystemFilePicker::OnPickEnded() { StopChooser(); }

void SystemFilePicker::StopChooser() {
  if (output_ >= 0) ::close(output_);
  output_ = -1;
  // The test matters: kill with -1 would signal every process the user may signal. The wait leaves
  // no zombie behind.
  if (child_ > 0) {
    // Answered another way (a dropped file) or cancelled: the dialog goes away.
    ::kill(child_, SIGTERM);
    ::waitpid(child_, nullptr, 0);
  }
  child_ = -1;
  printed_.clear();
}

void SystemFilePicker::Poll() {
  if (child_ > 0) {
    char buffer[512];
    while (true) {
      const ssize_t n = ::read(output_, buffer, sizeof buffer);
      if (n > 0) {
        // Checked before appending, so printed_ may reach 4095 + 512 = 4607 bytes. Text beyond
        // that is still read but dropped, so the dialog can't stall on a full pipe.
        if (printed_.size() < kMaxPrintedPath) printed_.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      break;  // nothing more for now (EAGAIN) or the dialog closed its output
    }
    int status = 0;
    if (::waitpid(child_, &status, WNOHANG) == child_) {
      // Cleared before AnswerWith, so a StopChooser that follows finds nothing to kill or close.
      child_ = -1;
      ::close(output_);
      output_ = -1;
      std::string path = std::move(printed_);
      printed_.clear();
      while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
      // A non-zero exit, a path of 4096 bytes or more, or one with a line break inside gives an
      // empty answer. "/tmp/car.png" printed with a newline has lost it by now and passes.
      const bool chosen = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !path.empty() &&
                          path.size() < kMaxPrintedPath && path.find('\n') == std::string::npos;
      AnswerWith(chosen ? path : std::string{});
    }
  }
  GalleryPicker::Poll();
}

}  // namespace engine::platform
