#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class Toggle;

// Keeps at most one of its toggles on. Its order is the order in which toggles joined.
class ToggleGroup : public Component {
  HV_KIND(ToggleGroup)

 public:
  // Whether the toggle that is on may be switched off by a click, leaving none on.
  bool allow_switch_off() const { return allow_switch_off_; }
  void SetAllowSwitchOff(bool allow) { allow_switch_off_ = allow; }

  // Live toggles of the group, in its order.
  std::vector<Toggle*> toggles() const;
  // The toggles that are on, in the group's order.
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  // Switches every toggle off, running their listeners, whatever allow_switch_off says.
  void SetAllTogglesOff();

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  // `on` was switched on: the others go off.
  void NotifyToggleOn(Toggle* on);

  bool allow_switch_off_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace hv
