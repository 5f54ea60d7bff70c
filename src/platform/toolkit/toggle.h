#pragma once

#include <functional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/toolkit/pointer_handlers.h"
#include "platform/toolkit/selectable.h"

namespace hv {

class Graphic;
class ToggleGroup;

// An on/off control. In a group, switching one on switches the others off. Its check mark
// graphic, if set, is shown while it is on.
class Toggle : public Selectable, public PointerClickHandler {
  HV_KIND(Toggle)

 public:
  ~Toggle() override;

  bool is_on() const { return is_on_; }
  // Runs the value-changed listeners when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* group() const { return group_.get(); }
  // Joins `group` (nullptr: none), last in its order.
  void SetGroup(ToggleGroup* group);

  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* graphic);

  void AddListener(std::function<void(bool)> listener);
  void RemoveAllListeners() { listeners_.clear(); }

  // A click flips the value, except that a group that may not be left empty keeps its last
  // toggle on.
  void OnPointerClick(PointerEventData& data) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool is_on_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
  std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace hv
