#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

namespace hv {

// What assistive technology reads of an element, where its look does not say it: a name for a
// picture button or a picture that matters, and the role of a heading, a dialog or a list.
// The name is asked for each time the accessibility tree is built, so a name read from the
// language shown follows a change of language.
class AccessibleLabel : public Component {
  HV_KIND(AccessibleLabel)

 public:
  // kHidden: not read, nor anything it holds (a veil that closes a panel when tapped).
  enum class Role { kAuto, kButton, kHeading, kText, kList, kDialog, kImage, kHidden };

  Role role() const { return role_; }
  void SetRole(Role role);

  // Empty: the element's own text, as it shows it.
  std::string name() const { return name_source_ ? name_source_() : name_; }
  void SetName(std::string name);
  void SetNameSource(std::function<std::string()> source);

  // A control that Escape or a screen reader's back gesture presses (the header's back).
  bool goes_back() const { return goes_back_; }
  void SetGoesBack(bool goes_back) { goes_back_ = goes_back; }

  // A button that stands for a choice made and not yet used (a piece picked up to place).
  bool selected() const { return selected_; }
  void SetSelected(bool selected);

  // The element whose text is read after this one's name, as its description: the text a
  // commentary's player reads aloud, which is the transcript beside it.
  SceneObject* described_by() const { return described_by_.get(); }
  void SetDescribedBy(SceneObject* text);

  // Said aloud when it shows (a won game's panel): its name, or its first text.
  bool live() const { return live_; }
  void SetLive(bool live) { live_ = live; }

 private:
  Role role_ = Role::kAuto;
  std::string name_;
  std::function<std::string()> name_source_;
  Ref<SceneObject> described_by_;
  bool goes_back_ = false;
  bool live_ = false;
  bool selected_ = false;
};

}  // namespace hv
