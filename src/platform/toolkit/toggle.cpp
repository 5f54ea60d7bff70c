#include "platform/toolkit/toggle.h"

#include "platform/core/scene_object.h"
#include "platform/toolkit/graphic.h"
#include "platform/toolkit/shown_changes.h"
#include "platform/toolkit/toggle_group.h"

namespace hv {

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (is_on_ == on) return;
  is_on_ = on;
  ShownChanges::Note();
  ShowGraphic();
  if (on) {
    if (ToggleGroup* g = group_.get()) g->NotifyToggleOn(this);
  }
  if (notify) {
    auto listeners = listeners_;
    for (auto& listener : listeners) listener(on);
  }
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = group;
  if (group) {
    group->Register(this);
    // A toggle that joins while on wins over the member that was on.
    if (is_on_) group->NotifyToggleOn(this);
  }
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.get()) g->scene_object().SetActive(is_on_);
}

void Toggle::AddListener(std::function<void(bool)> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
  if (!IsInteractable()) return;
  ToggleGroup* g = group_.get();
  if (is_on_ && g && !g->allow_switch_off()) return;
  SetIsOn(!is_on_);
}

}  // namespace hv
