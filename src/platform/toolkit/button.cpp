#include "platform/toolkit/button.h"

namespace hv {

void Button::AddListener(std::function<void()> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

bool Button::Press() {
  if (!IsInteractable()) return false;
  // A listener may add or remove listeners, or destroy this button: run the list as it was.
  auto listeners = listeners_;
  for (auto& listener : listeners) listener();
  return true;
}

void Button::OnPointerClick(PointerEventData& /*data*/) { Press(); }

}  // namespace hv
