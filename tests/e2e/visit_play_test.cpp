/*
 * Drives `visit play` from outside, as a visitor at a real desktop would: a virtual X server gives
 * it a display and xdotool sends its mouse clicks. The fixture starts the server first, then
 * Play() starts the program and stores the id of its window, which the clicks in OpenPointOne()
 * need. The place to click comes from a headless run of the same layout inside the test process.
 * What the program did is read from its progress file and its captured output, both polled until a
 * deadline because it runs concurrently with the test.
 */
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

#include "authoring/bundle_fixture.h"
#include "e2e/in_process_run.h"
#include "e2e/visit_program.h"
#include "platform/scene/engine.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/render/screen.h"
#include "support/temp_folder.h"

namespace hv::test {
namespace {

using Clock = std::chrono::steady_clock;

// A program started in the background with a display, its output into a file.
class Child {
 public:
  // Taking argv by value gives the constructor its own writable strings, whose addresses stay
  // valid in the forked child until execvp replaces it. The parent does not wait for the exec: a
  // program that cannot be started shows only later, as a child that exited with 127.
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
      // putenv keeps this pointer instead of copying the text, so the string has to stay alive
      // until the exec.
      putenv(const_cast<char*>(display_variable.c_str()));
      // Mesa's and SDL's allocations that outlive them are not the program's leaks.
      putenv(const_cast<char*>("ASAN_OPTIONS=detect_leaks=0"));
      execvp(args[0], args.data());
      // _exit skips the exit handlers and stream buffers inherited from the test process, which a
      // plain exit would run or flush a second time.
      _exit(127);
    }
  }
  ~Child() {
    // A child that Terminate() has already reaped is left alone, as its process id may by now
    // belong to another process. Otherwise SIGKILL, which cannot be caught, ensures that the wait
    // after it ends.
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
      // WNOHANG makes waitpid return 0 at once while the child still runs, which lets the loop
      // keep its deadline.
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

// Where the map's first button of `bundle` (the demo when empty) is in a 432 × 936 window: the
// same layout, headless.
void PointOneInWindow(const std::string& bundle, int& x, int& y) {
  TempFolder data;
  RunOptions options;
  options.bundle = bundle;
  options.data = data.path().string();
  options.screen_width = 432;
  options.screen_height = 936;
  InProcessRun run(options);
  ASSERT_TRUE(run.started());
  run.Settle();
  SceneObject* point = ElementInspector(run.command().engine().scenes()).Find("Main:Map/Point 1");
  ASSERT_NE(point, nullptr);
  const Vector2 centre = point->GetComponent<RectTransform>()->screen_rect().center();
  // The scene's y axis points up and the window's points down, hence the subtraction from 936.
  // With a screen 936 high, a centre at y = 700 becomes 236 in the window.
  x = static_cast<int>(std::lround(centre.x * 432 / Screen::width()));
  y = static_cast<int>(std::lround(936 - centre.y * 936 / Screen::height()));
}

// A file that does not exist yet reads as an empty string, so callers can poll before the program
// has written anything.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A virtual X server for the test, and `visit play` in it.
class VisitPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Installed("Xvfb") || !Installed("xdotool")) {
      GTEST_SKIP() << "Xvfb and xdotool are needed (./run setup installs them)";
    }
    // Gives displays :100 to :899, which keeps clear of a desktop's usual :0 and lets test
    // processes run side by side. Process 12345, for instance, gets 100 + 345, that is :445, with
    // the socket X445.
    display_ = ":" + std::to_string(100 + getpid() % 800);
    xvfb_ = std::make_unique<Child>(
        std::vector<std::string>{"Xvfb", display_, "-screen", "0", "1024x1024x24", "-nolisten",
                                 "tcp"},
        display_, folder_.path() / "xvfb.txt");
    const std::string socket = "/tmp/.X11-unix/X" + display_.substr(1);
    // The server accepts clients only once its socket is there, so its appearance is awaited
    // before anything is started on the display.
    for (auto end = Clock::now() + std::chrono::seconds(10);
         !std::filesystem::exists(socket) && Clock::now() < end;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(std::filesystem::exists(socket)) << "the X server did not start";
  }
  void TearDown() override {
    // The program goes before the server it draws on. The check on xvfb_ is for a skipped test,
    // where SetUp() returned before starting a server.
    play_.reset();
    if (xvfb_) xvfb_->Terminate(std::chrono::seconds(5));
  }

  // Starts `visit play ARGUMENTS` on the test's data folder and waits for its window.
  void Play(std::vector<std::string> arguments) {
    std::vector<std::string> argv = {VisitProgramPath(), "play", "--data", data().string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    play_ = std::make_unique<Child>(argv, display_, output());
    // `--sync` makes xdotool wait for a matching window, and `timeout` ends that wait after 20
    // seconds, leaving the output empty for the assertion below.
    window_ = RunToEnd({"timeout", "20", "xdotool", "search", "--sync", "--name", "Heritage Visit"},
                       display_);
    // The search prints one id per line and may match several windows; the first is kept, without
    // its newline.
    if (const std::size_t line = window_.find('\n'); line != std::string::npos) {
      window_.resize(line);
    }
    ASSERT_FALSE(window_.empty()) << "no window opened";
  }
  // Clicks at the map's first button until the progress file shows its introduction visited
  // (the splash takes the first clicks).
  bool OpenPointOne(const std::string& bundle = "") {
    int x = 0, y = 0;
    PointOneInWindow(bundle, x, y);
    for (auto end = Clock::now() + std::chrono::seconds(20); Clock::now() < end;) {
      RunToEnd({"xdotool", "mousemove", "--window", window_, std::to_string(x), std::to_string(y),
                "click", "1"},
               display_);
      // Gives the program time to act on the click and save before the file is read.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      if (PointOneVisited()) return true;
    }
    return false;
  }
  bool PointOneVisited() {
    // The comma after the 1 keeps a point numbered 10 from matching.
    return ReadAll(data() / "save.txt").find("\"_id\":1,\"_introductionVisited\":true") !=
           std::string::npos;
  }
  // Waits until the program's output holds `text` after position `from`.
  bool WaitForOutput(const std::string& text, std::size_t from = 0) {
    for (auto end = Clock::now() + std::chrono::seconds(15); Clock::now() < end;) {
      const std::string out = ReadAll(output());
      if (out.size() > from && out.find(text, from) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  std::filesystem::path data() const { return folder_.path() / "data"; }
  std::filesystem::path output() const { return folder_.path() / "play.txt"; }

  TempFolder folder_;
  std::string display_;
  std::string window_;
  std::unique_ptr<Child> xvfb_;
  std::unique_ptr<Child> play_;
};

TEST_F(VisitPlayTest, OpensItsWindowTakesAClickOnAMapButtonAndClosesCleanly) {
  Play({});
  EXPECT_TRUE(OpenPointOne()) << "the progress file does not show the first introduction visited";
  EXPECT_EQ(play_->Terminate(std::chrono::seconds(10)), 0) << "closes cleanly";
}

TEST_F(VisitPlayTest, WatchReloadsAnEditedBundleKeepsTheProgressAndSkipsABrokenOne) {
  TemporaryFolder bundle_folder;
  SmallBundle bundle;
  bundle.WriteTo(bundle_folder);
  Play({"--bundle", bundle_folder.path().string(), "--watch"});
  ASSERT_TRUE(OpenPointOne(bundle_folder.path().string()));

  // A picture that no longer decodes: the bundle fails its check and is not loaded.
  std::size_t mark = ReadAll(output()).size();
  bundle_folder.Write("pictures/document.png", "not a picture");
  EXPECT_TRUE(WaitForOutput("not reloaded, the last good bundle stays on screen", mark));

  // Mended, it is loaded again.
  mark = ReadAll(output()).size();
  bundle_folder.Write("pictures/document.png", SmallBundle::Png(4, 4));
  EXPECT_TRUE(WaitForOutput("the bundle changed: reloading", mark));
  // The language line belongs to starting a visit, so finding it after the mark shows that the
  // reload went beyond its announcement.
  EXPECT_TRUE(WaitForOutput("Language changed to", mark));
  EXPECT_TRUE(PointOneVisited()) << "the progress stays";
  EXPECT_EQ(play_->Terminate(std::chrono::seconds(10)), 0) << "closes cleanly";
}

}  // namespace
}  // namespace hv::test
