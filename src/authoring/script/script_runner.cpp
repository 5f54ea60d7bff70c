#include "authoring/script/script_runner.h"

#include <algorithm>
#include <array>
#include <exception>

#include "platform/core/float_text.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/input/pointer.h"
#include "platform/input/pointer_script.h"
#include "platform/input/sensor_script.h"
#include "platform/input/sensors.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/system/log_level.h"
#include "platform/toolkit/announcements.h"
#include "platform/toolkit/hit_tester.h"
#include "platform/toolkit/input_event_system.h"
#include "platform/toolkit/pointer_handlers.h"
#include "platform/toolkit/pointer_input_module.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/selectable.h"

namespace hv {
namespace {

using Command = VisitScript::Command;
using ElementInfo = ElementInspector::ElementInfo;

std::string ErrorLine(int line, const std::string& message) {
  return "[" + std::string(LogLevelTag(LogLevel::Error)) + "] line " + std::to_string(line) + ": " +
         message + "\n";
}

// "A, B and 3 more", for messages that list elements.
std::string ListPaths(const std::vector<const ElementInfo*>& elements) {
  constexpr std::size_t kShown = 4;
  std::string out;
  for (std::size_t i = 0; i < elements.size() && i < kShown; ++i) {
    if (i) out += ", ";
    out += VisitScript::QuotePath(elements[i]->path);
  }
  if (elements.size() > kShown) out += " and " + std::to_string(elements.size() - kShown) + " more";
  return out;
}

bool IsInside(const SceneObject* object, const SceneObject* ancestor) {
  for (const SceneObject* o = object->parent(); o; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

template <class H>
bool HasActive(const SceneObject& o) {
  for (const auto& c : o.components()) {
    if (c->IsActiveAndEnabled() && dynamic_cast<const H*>(c.get())) return true;
  }
  return false;
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, PointerScript& pointer, std::ostream& out)
    : engine_(engine),
      pointer_(pointer),
      out_(out),
      inspector_(engine.scenes()),
      keyboard_(pointer) {}

ScriptRunner::Result ScriptRunner::Run(const VisitScript& script) {
  Start(script);
  while (Advance()) {
  }
  return result_;
}

void ScriptRunner::Start(const VisitScript& script) {
  pending_ = {};
  result_ = {};
  next_command_ = 0;
  script_.reset();
  if (!script.ok()) {
    for (const VisitScript::Error& error : script.errors())
      out_ << ErrorLine(error.line, error.message);
    out_.flush();
    const VisitScript::Error& first = script.errors().front();
    result_ = {Result::Status::kFailed, first.line, first.message};
    return;
  }
  script_ = script;
}

bool ScriptRunner::Advance() {
  if (!script_) return false;
  // The commands that need no frame run at once, up to the next one that does.
  while (!pending_.command) {
    if (next_command_ >= script_->commands().size()) {
      script_.reset();
      return false;
    }
    const Command& command = script_->commands()[next_command_++];
    if (echo_) out_ << "> " << command.text << '\n';
    if (std::optional<Result> done = Begin(command); done && !Finish(*done)) {
      script_.reset();
      return false;
    }
  }
  if (std::optional<Result> done = StepPending(); done && !Finish(*done)) {
    script_.reset();
    return false;
  }
  return true;
}

bool ScriptRunner::Finish(const Result& result) {
  if (!result.ok()) out_ << ErrorLine(result.line, result.message);
  out_.flush();
  if (result.status == Result::Status::kFinished) return true;
  result_ = result;
  return false;
}

ScriptRunner::Result ScriptRunner::Execute(const Command& command) {
  pending_ = {};
  std::optional<Result> done = Begin(command);
  while (!done) done = StepPending();
  return *done;
}

void ScriptRunner::Queue(Gesture::Kind kind, Vector2 at) {
  pending_.gestures.push_back({kind, at});
}

std::optional<ScriptRunner::Result> ScriptRunner::Begin(const Command& command) {
  pending_ = {};
  pending_.command = &command;
  std::optional<Result> done;
  switch (command.kind) {
    case Command::Kind::kFrames:
      pending_.idle_frames = command.frames;
      break;
    case Command::Kind::kWait:
      done = Wait(command);
      break;
    case Command::Kind::kTap:
      done = Tap(command);
      break;
    case Command::Kind::kDrag:
      done = Drag(command);
      break;
    case Command::Kind::kTapAt:
      done = TapAt(command);
      break;
    case Command::Kind::kSwipe:
      done = Swipe(command);
      break;
    case Command::Kind::kTurn:
      done = Turn(command);
      break;
    case Command::Kind::kOrient:
      done = Orient(command);
      break;
    case Command::Kind::kKey:
      done = Key(command);
      break;
    case Command::Kind::kShow:
      out_ << Show();
      done = Result{};
      break;
    case Command::Kind::kA11y:
      accessibility_.Update(engine_.scenes());
      out_ << accessibility_.ToText();
      for (const std::string& said : Announcements::Take()) {
        out_ << "said " << VisitScript::QuoteText(said) << '\n';
      }
      done = Result{};
      break;
    case Command::Kind::kState:
      done = State(command);
      break;
    case Command::Kind::kScreenshot:
      done = Screenshot(command);
      break;
    case Command::Kind::kQuit:
      done = Result{Result::Status::kQuit, command.line, {}};
      break;
  }
  if (!done && pending_.gestures.empty() && pending_.idle_frames <= 0 && !pending_.waiting) {
    done = Result{};
  }
  if (done) pending_ = {};
  return done;
}

std::optional<ScriptRunner::Result> ScriptRunner::StepPending() {
  Pending& p = pending_;
  if (p.next_gesture < p.gestures.size()) {
    const Gesture& g = p.gestures[p.next_gesture++];
    switch (g.kind) {
      case Gesture::Kind::kPress:
        pointer_.Press(g.at);
        break;
      case Gesture::Kind::kMove:
        pointer_.MoveTo(g.at);
        break;
      case Gesture::Kind::kRelease:
        pointer_.Release();
        break;
    }
    engine_.Step();
  } else if (p.idle_frames > 0) {
    engine_.Step();
    --p.idle_frames;
  } else if (p.waiting) {
    Clock& clock = engine_.clock();
    const double before = clock.time_precise();
    engine_.Step();
    p.stalled = clock.time_precise() > before ? 0 : p.stalled + 1;
    if (p.stalled >= kStalledWaitFrames) {
      const Result failed =
          Fail(*p.command, "scaled time stopped for " + std::to_string(p.stalled) +
                               " frames (the time scale is 0)");
      pending_ = {};
      return failed;
    }
    if (clock.time_precise() >= p.wait_end) p.waiting = false;
  }
  if (p.next_gesture < p.gestures.size() || p.idle_frames > 0 || p.waiting) return std::nullopt;
  pending_ = {};
  return Result{};
}

std::optional<ScriptRunner::Result> ScriptRunner::Key(const Command& command) {
  using K = KeyboardFocus::Key;
  static constexpr std::array<K, VisitScript::kKeys.size()> kPressed = {
      K::kNext, K::kPrevious, K::kActivate, K::kActivate, K::kBack,
      K::kLeft, K::kRight,    K::kUp,       K::kDown};
  const auto at = std::find(VisitScript::kKeys.begin(), VisitScript::kKeys.end(), command.key);
  if (at == VisitScript::kKeys.end()) return Fail(command, "unknown key");
  const K key = kPressed[static_cast<std::size_t>(at - VisitScript::kKeys.begin())];
  if (key == K::kActivate) {
    std::string error;
    if (!CheckInputReachesElements(error)) return Fail(command, error);
  }
  if (!keyboard_.Press(key, engine_.scenes())) {
    switch (key) {
      case K::kNext:
      case K::kPrevious:
        return Fail(command, "no button on the screen to move the focus to");
      case K::kActivate:
        return Fail(command, keyboard_.focused_name()
                                 ? "the button with the focus cannot be pressed now"
                                 : "no button has the focus (press tab first)");
      case K::kBack:
        return Fail(command, "nothing on the screen goes back");
      case K::kLeft:
      case K::kRight:
      case K::kUp:
      case K::kDown:
        return Fail(command, "nothing on the screen moves with the arrow keys now");
    }
  }
  if (key == K::kNext || key == K::kPrevious) {
    out_ << "focus " << VisitScript::QuoteText(keyboard_.focused_name().value_or("")) << '\n';
  }
  // The press and the release that the key queued, a frame each, as a tap.
  if (key == K::kActivate) pending_.idle_frames = 2;
  return std::nullopt;
}

std::optional<ScriptRunner::Result> ScriptRunner::Screenshot(const Command& command) {
  if (!screenshot_taker_) return Fail(command, "this run draws nothing");
  std::string error;
  if (!screenshot_taker_(command.file, error)) return Fail(command, error);
  return Result{};
}

std::string ScriptRunner::Show() const {
  std::string out;
  for (const ElementInfo& element : inspector_.VisibleElements()) {
    out.append(2 * static_cast<std::size_t>(element.depth), ' ');
    out += VisitScript::QuotePath(element.path);
    out += " (";
    out += element.kind;
    out += ")";
    if (element.text) out += " " + VisitScript::QuoteText(*element.text);
    out += " opacity=" + FloatText(element.opacity);
    out += element.pressable ? " pressable=True" : " pressable=False";
    out += '\n';
  }
  return out;
}

ScriptRunner::Result ScriptRunner::Fail(const Command& command, std::string message) const {
  return {Result::Status::kFailed, command.line, command.text + ": " + message};
}

ScriptRunner::Resolved ScriptRunner::Resolve(const VisitScript::Target& target, bool pressable,
                                             std::string& error) const {
  error.clear();
  std::vector<ElementInfo> elements = inspector_.VisibleElements();
  std::vector<const ElementInfo*> matches;
  bool by_path = target.kind == VisitScript::Target::Kind::kPath;
  for (const ElementInfo& element : elements) {
    if (by_path ? element.path == target.value : element.text == target.value) {
      matches.push_back(&element);
    }
  }
  if (matches.empty()) {
    error = by_path ? "no visible element at " + target.ToString() + " (show lists them)"
                    : "no visible element shows " + target.ToString() + target.QuotingHint();
    return {};
  }
  if (!by_path) {
    std::vector<const ElementInfo*> kept;
    for (const ElementInfo* m : matches) {
      if (pressable && !m->pressable) continue;
      // A label inside a matching element stands for it, not for a second match.
      bool inner = false;
      for (const ElementInfo* other : matches) {
        if (other != m && (!pressable || other->pressable) && IsInside(m->object, other->object)) {
          inner = true;
        }
      }
      if (!inner) kept.push_back(m);
    }
    if (kept.empty()) {
      error = target.ToString() + " is shown by no pressable element (only by " +
              ListPaths(matches) + ")";
      return {};
    }
    matches = std::move(kept);
  }
  if (matches.size() > 1) {
    error = target.ToString() + " names " + std::to_string(matches.size()) +
            (pressable && !by_path ? " pressable" : "") + " elements: " + ListPaths(matches) +
            "; use a path";
    return {};
  }
  const ElementInfo& element = *matches.front();
  if (pressable && !element.pressable) {
    error = target.ToString() + " (" + std::string(element.kind) +
            ") cannot be pressed: " + WhyNotPressable(element);
    return {};
  }
  const auto* rect = element.object->GetComponent<RectTransform>();
  return {element.object, rect->screen_rect().center()};
}

std::string ScriptRunner::WhyNotPressable(const ElementInfo& element) const {
  const SceneObject& object = *element.object;
  const auto* control = object.GetComponent<Selectable>();
  if (control && !control->IsInteractable()) return "it is not interactable";
  if (!control && !HasActive<PointerDownHandler>(object) &&
      !HasActive<PointerClickHandler>(object)) {
    return "it is no button, toggle or other pressable element";
  }
  Vector2 centre = object.GetComponent<RectTransform>()->screen_rect().center();
  const SceneObject* hit = HitTester::Raycast(engine_.scenes(), centre);
  if (!hit) return "nothing can be hit at its centre";
  return "its centre is covered by " +
         VisitScript::QuotePath(ElementInspector::IndexedPathOf(*hit));
}

bool ScriptRunner::CheckInputReachesElements(std::string& error) const {
  auto* system = engine_.scenes().FindFirstActive<InputEventSystem>();
  if (!system) {
    error = "no input event system is active in the loaded scenes, so the pointer reaches nothing";
    return false;
  }
  auto* module = system->scene_object().GetComponent<PointerInputModule>();
  if (!module || !module->IsActiveAndEnabled()) {
    error = "the active input event system has no pointer input module";
    return false;
  }
  Pointer* installed = Pointer::Current();
  if (!installed || installed != dynamic_cast<Pointer*>(&pointer_)) {
    error = "the scripted pointer is not the installed pointer";
    return false;
  }
  return true;
}

std::optional<ScriptRunner::Result> ScriptRunner::Tap(const Command& command) {
  std::string error;
  if (!CheckInputReachesElements(error)) return Fail(command, error);
  Resolved target = Resolve(command.target, true, error);
  if (!target.object && command.target.kind == VisitScript::Target::Kind::kPath) {
    // Not an element: perhaps an object of a 3D scene.
    std::string why;
    target = ResolveSolid(command.target.value, why);
    if (!why.empty()) error = why;
  }
  if (!target.object) return Fail(command, error);
  // A finger down for one frame and lifted the next.
  Queue(Gesture::Kind::kPress, target.centre);
  Queue(Gesture::Kind::kRelease);
  return std::nullopt;
}

std::optional<ScriptRunner::Result> ScriptRunner::Drag(const Command& command) {
  std::string error;
  if (!CheckInputReachesElements(error)) return Fail(command, error);
  // Every target is found before the press: the dragged element moves as it goes.
  Resolved from = Resolve(command.target, false, error);
  if (!from.object) return Fail(command, "start: " + error);
  std::vector<Resolved> stops;
  for (std::size_t i = 0; i < command.through.size(); ++i) {
    Resolved stop = Resolve(command.through[i], false, error);
    if (!stop.object) {
      const bool last = i + 1 == command.through.size();
      return Fail(command,
                  (last ? std::string("end") : "target " + std::to_string(i + 2)) + ": " + error);
    }
    stops.push_back(stop);
  }
  Queue(Gesture::Kind::kPress, from.centre);
  Vector2 at = from.centre;
  for (const Resolved& stop : stops) {
    for (int i = 1; i <= kDragSteps; ++i) {
      Queue(Gesture::Kind::kMove, Lerp(at, stop.centre, static_cast<float>(i) / kDragSteps));
    }
    at = stop.centre;
  }
  Queue(Gesture::Kind::kRelease);
  return std::nullopt;
}

ScriptRunner::Resolved ScriptRunner::ResolveSolid(const std::string& path,
                                                  std::string& error) const {
  SceneObject* object = inspector_.Find(path);
  if (!object) {
    // "Scene:Name": the one object of that name with a collider, wherever it lies in the scene
    // (a shuffled card moves from cell to cell).
    const std::size_t colon = path.find(':');
    if (colon == std::string::npos || path.find('/', colon) != std::string::npos) return {};
    const Scene* scene = engine_.scenes().GetSceneByName(path.substr(0, colon));
    if (!scene) return {};
    std::vector<SceneObject*> named;
    for (SceneObject* root : scene->root_objects()) {
      for (Collider* collider : root->GetComponentsInChildren<Collider>(true)) {
        SceneObject& candidate = collider->scene_object();
        if (candidate.name() == path.substr(colon + 1) &&
            std::find(named.begin(), named.end(), &candidate) == named.end()) {
          named.push_back(&candidate);
        }
      }
    }
    if (named.size() > 1) {
      error = VisitScript::QuotePath(path) + " names " + std::to_string(named.size()) +
              " objects with colliders; use a path";
      return {};
    }
    if (named.empty()) return {};
    object = named.front();
  }
  if (object->GetComponent<RectTransform>()) return {};
  const auto* collider = object->GetComponent<Collider>();
  if (!collider || !object->active_in_hierarchy() || !collider->enabled()) {
    error = VisitScript::QuotePath(path) + " has no active collider to tap";
    return {};
  }
  const Camera* camera = Camera::Main();
  if (!camera) {
    error = "no main camera shows " + VisitScript::QuotePath(path);
    return {};
  }
  const Vector3 centre = object->transform().TransformPoint(collider->center());
  const Vector3 screen = camera->WorldToScreenPoint(centre);
  const Vector2 point{screen.x, screen.y};
  if (screen.z <= 0 || !OnScreen(point)) {
    error = VisitScript::QuotePath(path) + " is not in view of the main camera";
    return {};
  }
  return {object, point};
}

bool ScriptRunner::OnScreen(Vector2 point) {
  return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::width()) &&
         point.y < static_cast<float>(Screen::height());
}

std::optional<ScriptRunner::Result> ScriptRunner::TapAt(const Command& command) {
  std::string error;
  if (!CheckPointerInstalled(error)) return Fail(command, error);
  const Vector2 point{static_cast<float>(command.numbers[0]),
                      static_cast<float>(command.numbers[1])};
  if (!OnScreen(point)) return Fail(command, "the point is off the screen");
  Queue(Gesture::Kind::kPress, point);
  Queue(Gesture::Kind::kRelease);
  return std::nullopt;
}

std::optional<ScriptRunner::Result> ScriptRunner::Swipe(const Command& command) {
  std::string error;
  if (!CheckPointerInstalled(error)) return Fail(command, error);
  const Vector2 from{static_cast<float>(command.numbers[0]),
                     static_cast<float>(command.numbers[1])};
  const Vector2 to{static_cast<float>(command.numbers[2]), static_cast<float>(command.numbers[3])};
  if (!OnScreen(from)) return Fail(command, "the start is off the screen");
  if (!OnScreen(to)) return Fail(command, "the end is off the screen");
  Queue(Gesture::Kind::kPress, from);
  for (int i = 1; i <= kDragSteps; ++i) {
    Queue(Gesture::Kind::kMove, Lerp(from, to, static_cast<float>(i) / kDragSteps));
  }
  Queue(Gesture::Kind::kRelease);
  return std::nullopt;
}

std::optional<ScriptRunner::Result> ScriptRunner::Turn(const Command& command) {
  auto* sensors = dynamic_cast<SensorScript*>(Sensors::Current());
  if (!sensors) return Fail(command, "the installed sensors cannot be turned by a script");
  sensors->Turn(static_cast<float>(command.numbers[0]), static_cast<float>(command.numbers[1]),
                static_cast<float>(command.numbers[2]));
  return Result{};
}

std::optional<ScriptRunner::Result> ScriptRunner::Orient(const Command& command) {
  auto* sensors = dynamic_cast<SensorScript*>(Sensors::Current());
  if (!sensors) return Fail(command, "the installed sensors cannot be turned by a script");
  sensors->Orient(static_cast<int>(command.numbers[0]));
  return Result{};
}

bool ScriptRunner::CheckPointerInstalled(std::string& error) const {
  Pointer* installed = Pointer::Current();
  if (!installed || installed != dynamic_cast<Pointer*>(&pointer_)) {
    error = "the scripted pointer is not the installed pointer";
    return false;
  }
  return true;
}

std::optional<ScriptRunner::Result> ScriptRunner::Wait(const Command& command) {
  Clock& clock = engine_.clock();
  if (clock.frame_delta() <= 0) return Fail(command, "the clock's frame delta is not positive");
  // The epsilon keeps sums of 1/60 from asking for one frame too many.
  pending_.wait_end = clock.time_precise() + command.seconds - 1e-9;
  pending_.waiting = clock.time_precise() < pending_.wait_end;
  return std::nullopt;
}

std::optional<ScriptRunner::Result> ScriptRunner::State(const Command& command) {
  if (!state_provider_) return Fail(command, "this run has no state to print");
  std::string line;
  try {
    nlohmann::json state = state_provider_();
    // Replacing bad UTF-8 keeps one malformed text from losing the whole line.
    line = state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::exception& e) {
    return Fail(command, std::string("the state could not be read: ") + e.what());
  }
  out_ << line << '\n';
  return Result{};
}

}  // namespace hv
