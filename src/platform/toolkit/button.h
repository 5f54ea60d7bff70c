#pragma once

#include <functional>
#include <vector>

#include "platform/toolkit/pointer_handlers.h"
#include "platform/toolkit/selectable.h"

namespace hv {

// A pressable control: a click runs its listeners in the order they were added.
class Button : public Selectable, public PointerClickHandler {
  HV_KIND(Button)

 public:
  void AddListener(std::function<void()> listener);
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listener_count() const { return listeners_.size(); }

  // Runs the listeners as a click would: only while interactable. True when they ran.
  bool Press();

  void OnPointerClick(PointerEventData& data) override;

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace hv
