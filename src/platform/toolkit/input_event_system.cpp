#include "platform/toolkit/input_event_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_changes.h"
#include "platform/core/scene_object.h"
#include "platform/input/pointer.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/toolkit/hit_tester.h"
#include "platform/toolkit/pointer_handlers.h"
#include "platform/toolkit/pointer_input_module.h"

namespace hv {
namespace {

template <class H>
bool HasHandler(const SceneObject& o) {
  return std::any_of(o.components().begin(), o.components().end(), [](const auto& c) {
    return c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr;
  });
}

// The hit element or its nearest ancestor that handles H.
template <class H>
SceneObject* FindHandler(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->parent()) {
    if (!o->destroyed() && o->active_in_hierarchy() && HasHandler<H>(*o)) return o;
  }
  return nullptr;
}

// Calls every active H on `o`. The targets are gathered first: a handler may add, disable or
// destroy components, or the object itself.
template <class H, class F>
void Send(SceneObject* o, F&& call) {
  if (!o || o->destroyed() || !o->active_in_hierarchy()) return;
  std::vector<Ref<Component>> targets;
  for (const auto& c : o->components()) {
    if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  }
  for (const auto& target : targets) {
    Component* c = target.get();
    if (c && c->IsActiveAndEnabled()) call(*dynamic_cast<H*>(c));
  }
}

SceneManager* Scenes() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? &engine->scenes() : nullptr;
}

SceneObject* HitAt(Vector2 at) {
  SceneManager* scenes = Scenes();
  return scenes ? HitTester::Raycast(*scenes, at) : nullptr;
}

std::vector<HitTester::Target> TargetsIn(Rect area) {
  SceneManager* scenes = Scenes();
  return scenes ? HitTester::TargetsIn(*scenes, area) : std::vector<HitTester::Target>{};
}

}  // namespace

InputEventSystem* InputEventSystem::AddWithInputModule(SceneObject& object) {
  auto* system = object.AddComponent<InputEventSystem>();
  object.AddComponent<PointerInputModule>();
  return system;
}

InputEventSystem* InputEventSystem::Current() {
  SceneManager* scenes = Scenes();
  return scenes ? scenes->FindFirstActive<InputEventSystem>() : nullptr;
}

void InputEventSystem::OnFrame() {
  if (Current() != this) return;
  auto* module = scene_object().GetComponent<PointerInputModule>();
  if (!module || !module->IsActiveAndEnabled()) return;
  Pointer* pointer = Pointer::Current();
  if (pointer->pressed_this_frame()) Press(pointer->press_position());
  Move(pointer->position());
  if (pointer->released_this_frame() && pressing_) Release(pointer->position());
}

void InputEventSystem::OnDeactivate() {
  data_ = PointerEventData();
  hovered_.clear();
  pressing_ = false;
  click_eligible_ = false;
  has_last_position_ = false;
  hover_known_ = false;
}

void InputEventSystem::Press(Vector2 at) {
  data_ = PointerEventData();
  data_.SetPosition(at);
  data_.SetPressPosition(at);
  last_position_ = at;
  has_last_position_ = true;
  hover_known_ = false;  // the hover is found here, at the press, not where it was last found
  SceneObject* hit = HitAt(at);
  UpdateHover(hit);

  SceneObject* press = FindHandler<PointerDownHandler>(hit);
  // An element that only clicks still owns the press, so that its release can click it.
  if (!press) press = FindHandler<PointerClickHandler>(hit);
  data_.SetPointerPress(press);
  data_.SetPointerDrag(FindHandler<DragHandler>(hit));
  pressing_ = true;
  click_eligible_ = true;
  Send<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(data_); });
}

void InputEventSystem::Move(Vector2 to) {
  const Vector2 from = has_last_position_ ? last_position_ : to;
  const Vector2 delta = to - from;
  last_position_ = to;
  has_last_position_ = true;
  data_.SetDelta(delta);

  // The path between two frames' positions is walked in short steps, so that a fast finger
  // still enters every element it crosses, in order, and a drag begins where it crossed the
  // threshold rather than where the frame ended. One walk of the scenes finds what lies along
  // the path; it is walked again only when a drag begins, since the dragged element may then
  // stop blocking hits.
  const float length = Vector2::Distance(from, to);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / kHoverStep)));
  const Rect path{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(delta.x),
                  std::abs(delta.y)};
  // Counted before the tests, so that what their handlers change is seen at the next frame.
  const std::uint64_t changes = SceneChanges::count();
  const bool at_rest =
      hover_known_ && from == to && to == hover_position_ && changes == hover_changes_;
  std::vector<HitTester::Target> along;
  if (steps > 1) along = TargetsIn(path);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const Vector2 at = i == steps ? to : Vector2{from.x + delta.x * t, from.y + delta.y * t};
    data_.SetPosition(at);
    if (!at_rest) UpdateHover(steps > 1 ? HitTester::Topmost(along, at) : HitAt(at));
    if (pressing_ && !data_.dragging() && BeginDragPast(at) && steps > 1) along = TargetsIn(path);
  }
  data_.SetPosition(to);
  hover_position_ = to;
  hover_changes_ = changes;
  hover_known_ = true;
  if (!pressing_ || !data_.dragging()) return;
  if (delta.x != 0 || delta.y != 0) {
    Send<DragHandler>(data_.pointer_drag(), [&](DragHandler& h) { h.OnDrag(data_); });
  }
}

bool InputEventSystem::BeginDragPast(Vector2 at) {
  SceneObject* drag = data_.pointer_drag();
  if (!drag) return false;
  if (Vector2::Distance(at, data_.press_position()) < drag_threshold_) return false;
  Send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data_); });
  data_.SetDragging(true);
  // A drag is never a click; a control pressed under a drag it does not own is let go.
  click_eligible_ = false;
  SceneObject* press = data_.pointer_press();
  if (press && press != drag) {
    Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
    data_.SetPointerPress(nullptr);
  }
  return true;
}

void InputEventSystem::Release(Vector2 at) {
  data_.SetPosition(at);
  // What is under the pointer now: a dragged element has had its chance to stop blocking.
  SceneObject* hit = HitAt(at);
  SceneObject* press = data_.pointer_press();
  Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
  if (press && click_eligible_ && FindHandler<PointerClickHandler>(hit) == press) {
    Send<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  if (data_.dragging()) {
    Send<DropHandler>(FindHandler<DropHandler>(hit), [&](DropHandler& h) { h.OnDrop(data_); });
    Send<EndDragHandler>(data_.pointer_drag(), [&](EndDragHandler& h) { h.OnEndDrag(data_); });
  }
  pressing_ = false;
  click_eligible_ = false;
  hover_known_ = false;  // the next frame looks again, as after a press
  data_.SetDragging(false);
  data_.SetPointerPress(nullptr);
  data_.SetPointerDrag(nullptr);
}

void InputEventSystem::UpdateHover(SceneObject* hit) {
  data_.SetPointerEnter(hit);
  std::vector<Ref<SceneObject>> chain;
  for (SceneObject* o = hit; o; o = o->parent()) chain.emplace_back(o);

  auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
    return std::find(list.begin(), list.end(), o) != list.end();
  };
  auto old = std::move(hovered_);
  hovered_ = chain;
  for (const auto& o : old) {
    if (!contains(chain, o)) {
      Send<PointerExitHandler>(o.get(), [&](PointerExitHandler& h) { h.OnPointerExit(data_); });
    }
  }
  for (const auto& o : chain) {
    if (!contains(old, o)) {
      Send<PointerEnterHandler>(o.get(), [&](PointerEnterHandler& h) { h.OnPointerEnter(data_); });
    }
  }
}

}  // namespace hv
