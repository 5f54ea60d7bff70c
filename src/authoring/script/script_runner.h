#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "authoring/script/visit_script.h"
#include "platform/core/vector2.h"
#include "platform/toolkit/accessibility_tree.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/keyboard_focus.h"

namespace hv {

class Engine;
class PointerScript;

// Runs a visit script on an engine, frame by frame, with the scripted pointer standing in for
// the visitor's finger. What the script asks to see goes to `out`, the stream the run's log
// lines go to as well (see TranscriptLogSink). The same stepper serves a native run, which
// runs a script to its end at once, and the browser, which runs one frame of it per animation
// frame so that the page answers downloads meanwhile: every command means the same in both.
//
//   QueuedPointer pointer;                  // installed, and a frame service of `engine`
//   TranscriptLogSink sink(std::cout);
//   ScopedLogSink scoped(&sink);
//   ScriptRunner runner(engine, pointer, std::cout);
//   runner.SetStateProvider([&] { return app_state_as_json(); });
//   bool ok = runner.Run(VisitScript::Parse(text)).ok();
//
//   runner.Start(VisitScript::Parse(text));  // or a frame at a time
//   while (runner.Advance()) DrawTheFrame();
//
// Targets are looked up among the visible elements as `show` lists them. A tap presses at the
// element's centre for one frame and releases the next; a drag presses on its first target,
// slides to each further target in turn, kDragSteps frames each, and releases over the last
// in a frame of its own. Taps and drags fail, rather than do nothing, when
// no input event system would deliver them. A tap on the path of a 3D object presses where
// its collider's centre shows through the main camera; `tap X Y` and `swipe` press at screen
// points, a swipe moving like a drag; `turn` holds the installed sensors at an orientation and
// runs no frame. `key` presses a key as the window's keyboard would (KeyboardFocus): Tab and
// Shift+Tab print the button that takes the focus, Enter and Space press it through the
// pointer in two frames, as a tap; a key that does nothing on the screen fails.
class ScriptRunner {
 public:
  // The app's state for `state`, as one JSON value.
  using StateProvider = std::function<nlohmann::json()>;
  // Draws the screen into a PNG file; false, with the reason, when it cannot.
  using ScreenshotTaker = std::function<bool(const std::string& file, std::string& error)>;

  struct Result {
    enum class Status { kFinished, kQuit, kFailed };
    Status status = Status::kFinished;
    int line = 0;  // the failing or quitting line
    std::string message;
    bool ok() const { return status != Status::kFailed; }
  };

  // Frames a drag takes to slide from one target to the next.
  static constexpr int kDragSteps = 5;
  // Frames in a row without scaled time passing before a wait gives up (the time scale is 0).
  static constexpr int kStalledWaitFrames = 600;

  ScriptRunner(Engine& engine, PointerScript& pointer, std::ostream& out);

  void SetStateProvider(StateProvider provider) { state_provider_ = std::move(provider); }
  // Without one, `screenshot` fails: the run has no renderer.
  void SetScreenshotTaker(ScreenshotTaker taker) { screenshot_taker_ = std::move(taker); }
  // Prints each command as "> command" before it runs, to follow a transcript step by step.
  void SetEcho(bool echo) { echo_ = echo; }

  // Runs the commands in order, up to the end, `quit` or the first line that fails. A script
  // with parse errors runs nothing. Each error is printed as "[error] line N: ...".
  Result Run(const VisitScript& script);
  // Runs one command to its end; a failure is returned, not printed.
  Result Execute(const VisitScript::Command& command);

  // Run() a frame at a time: Start() takes the script, each Advance() runs the commands that
  // need no frame and then at most one frame, and returns false once the script has ended,
  // with result() saying how.
  void Start(const VisitScript& script);
  bool Advance();
  bool running() const { return script_.has_value(); }
  const Result& result() const { return result_; }

  // The `show` listing, one line per visible element.
  std::string Show() const;

 private:
  struct Resolved {
    const SceneObject* object = nullptr;
    Vector2 centre;
  };

  // What a command still has to do, one frame at a time: a gesture before each frame, idle
  // frames, or a wait for scaled time.
  struct Gesture {
    enum class Kind { kPress, kMove, kRelease } kind;
    Vector2 at;
  };
  struct Pending {
    const VisitScript::Command* command = nullptr;
    std::vector<Gesture> gestures;
    std::size_t next_gesture = 0;
    int idle_frames = 0;
    bool waiting = false;
    double wait_end = 0;
    int stalled = 0;
  };

  // Starts `command`: its result when it is over without a frame, or nothing when frames
  // follow (then pending_ holds them).
  std::optional<Result> Begin(const VisitScript::Command& command);
  // Runs the pending command's next frame: its result once it is over.
  std::optional<Result> StepPending();
  // Prints a finished command's failure and says whether the script goes on.
  bool Finish(const Result& result);
  void Queue(Gesture::Kind kind, Vector2 at = {});

  Result Fail(const VisitScript::Command& command, std::string message) const;
  // The element a target names among the visible ones; `pressable` for taps. Empty `error`
  // on success.
  Resolved Resolve(const VisitScript::Target& target, bool pressable, std::string& error) const;
  std::string WhyNotPressable(const ElementInspector::ElementInfo& element) const;
  bool CheckInputReachesElements(std::string& error) const;

  std::optional<Result> Tap(const VisitScript::Command& command);
  std::optional<Result> Drag(const VisitScript::Command& command);
  std::optional<Result> TapAt(const VisitScript::Command& command);
  std::optional<Result> Swipe(const VisitScript::Command& command);
  std::optional<Result> Turn(const VisitScript::Command& command);
  std::optional<Result> Orient(const VisitScript::Command& command);
  std::optional<Result> Key(const VisitScript::Command& command);
  std::optional<Result> Wait(const VisitScript::Command& command);
  // The object of a 3D scene at `path` and where its collider shows; an empty `error` with no
  // object when the path names no such object.
  Resolved ResolveSolid(const std::string& path, std::string& error) const;
  bool CheckPointerInstalled(std::string& error) const;
  static bool OnScreen(Vector2 point);
  std::optional<Result> State(const VisitScript::Command& command);
  std::optional<Result> Screenshot(const VisitScript::Command& command);

  Engine& engine_;
  PointerScript& pointer_;
  std::ostream& out_;
  ElementInspector inspector_;
  AccessibilityTree accessibility_;
  KeyboardFocus keyboard_;
  StateProvider state_provider_;
  ScreenshotTaker screenshot_taker_;
  bool echo_ = false;

  Pending pending_;
  // The script under way between Start() and the Advance() that ends it.
  std::optional<VisitScript> script_;
  std::size_t next_command_ = 0;
  Result result_;
};

}  // namespace hv
