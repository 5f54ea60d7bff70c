/*
 * Holds its toggles as references and skips dead ones when listing them. The switching operations
 * loop over such a listing rather than the stored references, so a toggle that joins or leaves
 * from a listener doesn't disturb the loop.
 */
#include "platform/toolkit/toggle_group.h"

#include <algorithm>

#include "platform/toolkit/toggle.h"

namespace hv {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : toggles_) {
    if (Toggle* toggle = t.get()) out.push_back(toggle);
  }
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles()) {
    if (t->is_on()) out.push_back(t);
  }
  return out;
}

void ToggleGroup::SetAllTogglesOff() {
  for (Toggle* t : toggles()) t->SetIsOn(false);
}

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
    toggles_.emplace_back(toggle);
  }
}

void ToggleGroup::Unregister(Toggle* toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
  // The others go off with notification, even when `on` was itself switched on without it.
  for (Toggle* t : toggles()) {
    if (t != on) t->SetIsOn(false);
  }
}

}  // namespace hv
