/*
 * Runs a program with a changed environment, waits for it up to a time limit and returns its
 * combined output, exit code and duration. Output goes through a temporary log, so a talkative
 * program cannot block on a full pipe while the caller is only waiting.
 */
#include "tests/render/ChildProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace render_testing {

// A variable given without a value is removed from the child's environment. The exit code is set
// only when the program ends by itself, not after a timeout, a signal or a failed start.
ProgramRun RunProgram(const std::vector<std::string>& args,
                      const std::vector<std::pair<std::string, std::optional<std::string>>>& environment,
                      double timeout_seconds) {
  ProgramRun run;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    bool changed = false;
    for (const auto& [key, value] : environment) changed = changed || key == name;
    if (!changed) env.push_back(entry);
  }
  for (const auto& [key, value] : environment) {
    if (value) env.push_back(key + "=" + *value);
  }
  std::vector<char*> envp;
  // Pointers are taken only once the list is complete, as adding entries could move the strings.
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> arg_copy = args;
  std::vector<char*> argv;
  for (std::string& a : arg_copy) argv.push_back(a.data());
  argv.push_back(nullptr);

  const std::filesystem::path log =
      std::filesystem::temp_directory_path() / ("corvanta-run-" + std::to_string(::getpid()) + ".log");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the opening of the log, so that errors join the output there.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const auto started = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    // posix_spawn returns its error number, so errno is not consulted.
    run.output = std::string("cannot start ") + args[0] + ": " + std::strerror(spawned);
    return run;
  }
  int status = 0;
  for (;;) {
    // Does not block, so the time limit can be checked about every 5 ms.
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (done == pid) {
      run.seconds = elapsed;
      break;
    }
    if (elapsed > timeout_seconds) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      run.timed_out = true;
      run.seconds = elapsed;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!run.timed_out && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  run.output = text.str();
  std::error_code ec;
  // With an error code a failed removal does not throw, and the result is still returned.
  std::filesystem::remove(log, ec);
  return run;
}

}  // namespace render_testing
