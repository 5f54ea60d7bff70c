#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/toolkit/pointer_event_data.h"

namespace hv {

class SceneObject;

// Turns the pointer into interface events, once per frame tick. Press, release and click go to
// the element where the press started; drag begin, drag and drag end to the draggable element
// found there; enter and exit follow the element under the pointer, along the whole path it
// took since the previous frame. At release, drop goes to the nearest drop target under the
// pointer (elements in a group that does not block hit tests are passed over), before drag end.
// Only the first active system of the loaded scenes processes, and only while its object carries a
// PointerInputModule.
class InputEventSystem : public Component {
  HV_KIND(InputEventSystem)

 public:
  // Adds a system with its pointer and touch input module to `object`.
  static InputEventSystem* AddWithInputModule(SceneObject& object);
  // The system that processes input now, or nullptr.
  static InputEventSystem* Current();

  // Pixels the pointer must move from the press before a drag begins.
  float drag_threshold() const { return drag_threshold_; }
  void SetDragThreshold(float pixels) { drag_threshold_ = pixels < 0 ? 0 : pixels; }

  // Pixels between two points where the path of the pointer is hit-tested: smaller than any
  // element a finger is meant to slide over.
  static constexpr float kHoverStep = 8;

  // The data of the current (or last) press.
  const PointerEventData& pointer_data() const { return data_; }

 protected:
  void OnFrame() override;
  void OnDeactivate() override;

 private:
  void Press(Vector2 at);
  void Move(Vector2 to);
  // Begins the drag once the pointer at `at` is past the threshold from the press; true when
  // it began.
  bool BeginDragPast(Vector2 at);
  void Release(Vector2 at);
  // Sends exit to the elements the pointer left and enter to those it reached, `hit` being the
  // element under it now.
  void UpdateHover(SceneObject* hit);

  PointerEventData data_;
  std::vector<Ref<SceneObject>> hovered_;  // the hit element and its ancestors
  // Where and at which count of scene changes the hover was last found: a pointer at rest over
  // an unchanged interface is not hit-tested again.
  Vector2 hover_position_;
  std::uint64_t hover_changes_ = 0;
  bool hover_known_ = false;
  Vector2 last_position_;
  bool has_last_position_ = false;
  bool pressing_ = false;
  bool click_eligible_ = false;
  float drag_threshold_ = 10;
};

}  // namespace hv
