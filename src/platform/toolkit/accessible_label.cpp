#include "platform/toolkit/accessible_label.h"

#include "platform/toolkit/shown_changes.h"

namespace hv {

void AccessibleLabel::SetRole(Role role) {
  if (role == role_) return;
  role_ = role;
  ShownChanges::Note();
}

void AccessibleLabel::SetName(std::string name) {
  if (name == name_ && !name_source_) return;
  name_ = std::move(name);
  name_source_ = nullptr;
  ShownChanges::Note();
}

void AccessibleLabel::SetSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  ShownChanges::Note();
}

void AccessibleLabel::SetNameSource(std::function<std::string()> source) {
  name_source_ = std::move(source);
  ShownChanges::Note();
}

void AccessibleLabel::SetDescribedBy(SceneObject* text) {
  described_by_ = text;
  ShownChanges::Note();
}

}  // namespace hv
