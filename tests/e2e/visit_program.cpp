#include "e2e/visit_program.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

extern char** environ;

namespace hv::test {

std::string VisitProgramPath() { return HV_VISIT_PROGRAM; }

VisitOutcome RunVisitProgram(const std::vector<std::string>& arguments, const std::string& input,
                             Drawing drawing) {
  VisitOutcome outcome;
  int to_child[2];
  int from_child[2];
  if (pipe(to_child) != 0) return outcome;
  if (pipe(from_child) != 0) {
    close(to_child[0]);
    close(to_child[1]);
    return outcome;
  }
  std::vector<std::string> argv_text = {VisitProgramPath()};
  argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : argv_text) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // The runs take their system language from the locale: pinned, so that what they print is
  // the same on every machine. Made before the fork, as the child may only exec.
  std::vector<std::string> environment_text = {"LC_ALL=en_GB.UTF-8"};
  // The tour photographs its selfie through EGL, and Mesa's driver keeps allocations past
  // eglTerminate and unloads its code: like the rendering tests and visit play, such runs are
  // not leak-checked. The same code is leak-checked in process by the other tests.
  const bool draws =
      drawing == Drawing::kThroughGl || (!arguments.empty() && arguments[0] == "tour");
  if (draws) environment_text.emplace_back("ASAN_OPTIONS=detect_leaks=0");
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view text(*variable);
    if (!text.starts_with("LC_ALL=") && !text.starts_with("LC_MESSAGES=") &&
        !text.starts_with("LANG=") && !(draws && text.starts_with("ASAN_OPTIONS="))) {
      environment_text.emplace_back(text);
    }
  }
  std::vector<char*> environment;
  for (std::string& variable : environment_text) environment.push_back(variable.data());
  environment.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    dup2(to_child[0], STDIN_FILENO);
    dup2(from_child[1], STDOUT_FILENO);
    dup2(from_child[1], STDERR_FILENO);
    close(to_child[0]);
    close(to_child[1]);
    close(from_child[0]);
    close(from_child[1]);
    execve(argv[0], argv.data(), environment.data());
    _exit(127);
  }
  close(to_child[0]);
  close(from_child[1]);
  if (child < 0) {
    close(to_child[1]);
    close(from_child[0]);
    return outcome;
  }
  // A program that exits without reading its input must not kill the test.
  signal(SIGPIPE, SIG_IGN);
  std::size_t written = 0;
  while (written < input.size()) {
    const ssize_t n = write(to_child[1], input.data() + written, input.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  close(to_child[1]);
  std::array<char, 65536> buffer;
  for (;;) {
    const ssize_t n = read(from_child[0], buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    outcome.output.append(buffer.data(), static_cast<std::size_t>(n));
  }
  close(from_child[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

}  // namespace hv::test
