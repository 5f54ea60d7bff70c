#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "authoring/script/script_runner.h"
#include "authoring/script/visit_script.h"
#include "headless_backend_set.h"

namespace CLI {
class App;
class Validator;
}  // namespace CLI

namespace hv {

class Engine;
class VisitApp;
class VisitHost;

// What `visit run` is asked to do.
struct RunOptions {
  std::string bundle;  // folder; the built-in demo when empty
  std::string data;    // data folder; the XDG one when empty
  std::string script;  // file, "-" for the standard input, empty for none
  // A language name in any case or a locale ("French", "fr_FR.UTF-8"); empty: the
  // environment's (LC_ALL, LC_MESSAGES, LANG). Pinned here so that tests do not depend on it.
  std::string system_language = "English";
  std::string server;        // content server address; the bundle's published files when empty
  bool echo = false;         // print each script line as "> line" before it runs
  bool development = false;  // a development build: the debug log lines are written too
  int screen_width = 1080;   // pixels of the screen that screenshots draw
  int screen_height = 1920;
  // Pixels a point of the screen (the desktop window's scale); 0, unknown, leaves the canvas
  // uncapped, as for the headless screen.
  float pixels_per_point = 0;
  // A preview of a bundle being written: the bundle's language files win over copies that an
  // earlier run downloaded into the data folder.
  bool preview = false;
  // The headless cameras (none, a back one, or back and front) and whether the camera
  // permission is granted when asked.
  int cameras = 2;
  bool camera_permission = true;
  // The device's own text size (1 to 2) and reduced-motion setting, which the app follows
  // until the visitor chooses in the settings.
  float text_scale = 1;
  bool reduce_motion = false;
};

// "WIDTHxHEIGHT" as --screen takes it, each from 1 to kMaxScreenSide; false otherwise.
bool ParseScreenSize(const std::string& text, int& width, int& height);
constexpr int kMaxScreenSide = 8192;

// A headless run: the visit host over the headless backend set (the deterministic backends,
// the data folder and the preference store on real files, an HTTP client), and the app started
// on its own engine. Everything it prints, log lines included, goes to `out` in
// the order it happened.
//
//   RunCommand run(options, std::cout);
//   if (int status = run.Start(std::cin); status != kExitOk) return status;
//   return run.Run();
//
// Tests and benchmarks drive it a step at a time through engine() and Execute().
class RunCommand {
 public:
  RunCommand(RunOptions options, std::ostream& out);
  ~RunCommand();
  RunCommand(const RunCommand&) = delete;
  RunCommand& operator=(const RunCommand&) = delete;

  // Puts other backends in place of some of the headless set's before Start() installs them,
  // as `visit play` does with the window's.
  void ChooseBackends(std::function<void(Backends&)> choose) { choose_ = std::move(choose); }

  // Reads the bundle and the script (from `in` for "-"), installs the services and starts
  // the app, before its first frame. Returns the exit status: 0, or why it could not start
  // (1 for a bundle or script at fault, 2 for wrong usage), reported on `out`.
  int Start(std::istream& in);
  // Runs the script to its end or first failure, or without one until the start-up settles,
  // then shows the screen and the state. Returns the exit status.
  int Run();

  // Runs frames until the splash is gone, the resident scenes are loaded and the language
  // check is over; false when that did not happen within kSettleSeconds of run time.
  bool Settle();
  ScriptRunner::Result Execute(const VisitScript::Command& command);
  std::string StateJson() const;

  Engine& engine();
  VisitApp& app();
  VisitHost& host();
  const std::string& data_folder() const { return data_root_; }
  const std::optional<VisitScript>& script() const { return script_; }

  // Run time a start-up may take, downloads with their time-outs included.
  static constexpr double kSettleSeconds = 120;

  // The preference file inside the data folder.
  static constexpr const char* kPreferenceFile = HeadlessBackendSet::kPreferenceFile;

  // Registers `visit run` and `visit tour`; the one that runs sets `exit_status`.
  static void Register(CLI::App& visit, int& exit_status);

 private:
  struct Services;

  bool Settled() const;

  RunOptions options_;
  std::ostream& out_;
  std::string data_root_;
  std::optional<VisitScript> script_;
  std::function<void(Backends&)> choose_;
  std::unique_ptr<Services> services_;
};

// --text-scale and --reduce-motion, which `visit run` and `visit play` share.
void AddDisplayOptions(CLI::App& command, float& text_scale, bool& reduce_motion);

// Refuses an empty option value ("--data ''"), a usage error.
const CLI::Validator& NotEmptyOption();

// The command line's hook: registers the subcommands of this file and of the tour.
void AddRunCommands(CLI::App& visit, int& exit_status);

}  // namespace hv
