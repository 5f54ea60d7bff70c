#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/in_process_run.h"
#include "e2e/visit_program.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/screen.h"
#include "support/temp_folder.h"

namespace hv::test {
namespace {

using Clock = std::chrono::steady_clock;

// A program started in the background with a display, its output into a file.
class Child {
 public:
  Child(std::vector<std::string> argv, const std::string& display,
        const std::filesystem::path& output) {
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    const std::string display_variable = "DISPLAY=" + display;
    pid_ = fork();
    if (pid_ == 0) {
      FILE* out = std::fopen(output.c_str(), "w");
      if (out) {
        dup2(fileno(out), STDOUT_FILENO);
        dup2(fileno(out), STDERR_FILENO);
      }
      putenv(const_cast<char*>(display_variable.c_str()));
      // Mesa's and SDL's allocations that outlive them are not the program's leaks.
      putenv(const_cast<char*>("ASAN_OPTIONS=detect_leaks=0"));
      execvp(args[0], args.data());
      _exit(127);
    }
  }
  ~Child() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // The exit status after a termination request, or -1 when it did not end in time.
  int Terminate(std::chrono::seconds patience) {
    kill(pid_, SIGTERM);
    const auto end = Clock::now() + patience;
    while (Clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
};

bool Installed(const char* program) {
  for (const char* folder : {"/usr/bin/", "/usr/local/bin/"}) {
    if (access((std::string(folder) + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Runs a program to its end and gives its output.
std::string RunToEnd(std::vector<std::string> argv, const std::string& display) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "out.txt";
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  const std::string display_variable = "DISPLAY=" + display;
  const pid_t pid = fork();
  if (pid == 0) {
    FILE* out = std::fopen(file.c_str(), "w");
    if (out) dup2(fileno(out), STDOUT_FILENO);
    putenv(const_cast<char*>(display_variable.c_str()));
    execvp(args[0], args.data());
    _exit(127);
  }
  waitpid(pid, nullptr, 0);
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Where the map's first button is in a 432 × 936 window: the same layout, headless.
void PointOneInWindow(int& x, int& y) {
  TempFolder data;
  RunOptions options;
  options.data = data.path().string();
  options.screen_width = 432;
  options.screen_height = 936;
  InProcessRun run(options);
  ASSERT_TRUE(run.started());
  run.Settle();
  SceneObject* point = ElementInspector(run.command().engine().scenes()).Find("Main:Map/Point 1");
  ASSERT_NE(point, nullptr);
  const Vector2 centre = point->GetComponent<RectTransform>()->screen_rect().center();
  x = static_cast<int>(std::lround(centre.x * 432 / Screen::width()));
  y = static_cast<int>(std::lround(936 - centre.y * 936 / Screen::height()));
}

TEST(VisitPlayTest, OpensItsWindowTakesAClickOnAMapButtonAndClosesCleanly) {
  if (!Installed("Xvfb") || !Installed("xdotool")) {
    GTEST_SKIP() << "Xvfb and xdotool are needed (./run setup installs them)";
  }
  int click_x = 0, click_y = 0;
  PointOneInWindow(click_x, click_y);

  TempFolder folder;
  const std::string display = ":" + std::to_string(100 + getpid() % 800);
  Child xvfb({"Xvfb", display, "-screen", "0", "1024x1024x24", "-nolisten", "tcp"}, display,
             folder.path() / "xvfb.txt");
  const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
  for (auto end = Clock::now() + std::chrono::seconds(10);
       !std::filesystem::exists(socket) && Clock::now() < end;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(std::filesystem::exists(socket)) << "the X server did not start";

  const std::filesystem::path data = folder.path() / "data";
  Child play({VisitProgramPath(), "play", "--data", data.string()}, display,
             folder.path() / "play.txt");
  std::string window =
      RunToEnd({"timeout", "20", "xdotool", "search", "--sync", "--name", "Heritage Visit"},
               display);
  if (const std::size_t line = window.find('\n'); line != std::string::npos) window.resize(line);
  ASSERT_FALSE(window.empty()) << "no window opened";

  // Clicks until the splash has gone and the click opens the interest point.
  bool opened = false;
  const std::filesystem::path save = data / "save.txt";
  for (auto end = Clock::now() + std::chrono::seconds(20); !opened && Clock::now() < end;) {
    RunToEnd({"xdotool", "mousemove", "--window", window, std::to_string(click_x),
              std::to_string(click_y), "click", "1"},
             display);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::ifstream in(save);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    opened = text.find("\"_id\":1,\"_introductionVisited\":true") != std::string::npos;
  }
  EXPECT_TRUE(opened) << "the progress file does not show the first introduction visited";
  EXPECT_EQ(play.Terminate(std::chrono::seconds(10)), 0) << "closes cleanly";
  xvfb.Terminate(std::chrono::seconds(5));
}

}  // namespace
}  // namespace hv::test
