#pragma once

#include <string>

namespace CLI {
class App;
}

namespace hv {

// What `visit play` is asked to do.
struct PlayOptions {
  std::string bundle;  // folder; the built-in demo when empty
  std::string data;    // data folder; the XDG one when empty
  std::string server;  // content server address; the bundle's published files when empty
  bool watch = false;  // reload the bundle when one of its files changes
  // The desktop's text size and reduced-motion setting, as `visit run` takes them.
  float text_scale = 1;
  bool reduce_motion = false;
  int width = 432;  // the window, in points: a 9:19.5 phone
  int height = 936;
};

// A desktop window to play a visit in: the app on the same composition root as `visit run`
// (real data folder, HTTP client, the bundle's resources), drawn with OpenGL ES through SDL2,
// the mouse or a finger as the visitor's finger and the keyboard, a right-button drag or the
// device's gyroscope as the phone's motion. Frames run at 60 a second. With `watch`, a change
// to any file of the bundle reloads it on the same data folder, so the progress stays; a bundle
// that no longer passes `visit check` keeps the last good one on screen and its problems are
// printed.
class PlayCommand {
 public:
  explicit PlayCommand(PlayOptions options) : options_(std::move(options)) {}
  // Runs until the window is closed; the exit status.
  int Run();

  static void Register(CLI::App& visit, int& exit_status);

 private:
  PlayOptions options_;
};

void AddPlayCommand(CLI::App& visit, int& exit_status);

}  // namespace hv
