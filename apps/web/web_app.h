#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/frame_pacer.h"

namespace hv {

// The visit in the browser: the visit host over the browser's backend set, the app started on
// the published bundle and stepped at its frame rate, on the animation frames that it keeps. A test
// hook, the same state and script lines as `visit run`, is reached from the page's JavaScript.
class WebApp {
 public:
  // Starts once the stored data has been read back from IndexedDB.
  static void Launch();
  // Null until the stored data is back and the app has started.
  static WebApp* Running();

  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;
  ~WebApp();

  // One animation frame: a frame of the visit, or the next step of a running script.
  void Frame();
  std::string StateJson() const;
  // A mirrored button activated (by a screen reader, Enter or Space): pressed as a tap would.
  bool Activate(std::uint64_t version, std::size_t index);
  // The mirror's focus is on that node: a row of a list is scrolled whole into view.
  bool Focus(std::uint64_t version, std::size_t index);
  // Escape or the screen reader's back gesture.
  bool Back();
  // An arrow key (`right` or `up` is -1 or 1): true when the screen turned or moved with it.
  bool Arrow(int right, int up);
  // Where the element at `path` (as `show` names it) lies on the screen:
  // {"x","y","width","height","screen_width","screen_height"}, origin at the bottom left;
  // "null" for no such element.
  std::string ElementRect(const std::string& path) const;
  // Starts script lines, run by the same stepper as `visit run --script`, as many frames of the
  // visit per animation frame as kScriptFrameBudgetMs allows, and one while a download is under
  // way, so that the browser answers it meanwhile. When they end, `done` gets
  // {"ok": bool, "output": "..."}. False while another script runs.
  bool StartScript(const std::string& text, void (*done)(const std::string& result));

  // Runs and draws `frames` frames at once, waiting for the drawing to end: milliseconds a
  // frame, for the browser benchmark.
  double MeasureFrames(int frames);

  // How long a script's frames may hold one animation frame, in milliseconds.
  static constexpr double kScriptFrameBudgetMs = 50;

  // The browser's folder that IndexedDB keeps.
  static constexpr const char* kDataFolder = "/data";

 private:
  struct Services;
  struct Script;
  WebApp();
  void Draw();

  std::unique_ptr<Services> services_;
  std::unique_ptr<Script> script_;
  FramePacer pacer_;
};

}  // namespace hv
