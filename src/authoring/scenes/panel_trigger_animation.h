#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class Animator;
class ElementGroup;

// The opening and closing animation of a sliding panel, played on its animator's triggers:
// after the open trigger the panel's group is shown and takes taps; before it, and after the
// close trigger, the panel is transparent and lets taps through.
class PanelTriggerAnimation : public Component {
  HV_KIND(PanelTriggerAnimation)

 public:
  bool is_open() const { return open_; }

  Ref<Animator> _animator;
  Ref<ElementGroup> _group;
  std::string _openTrigger = "OnOpen";
  std::string _closeTrigger = "OnClose";

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Play(std::string trigger);
  void Apply();

  bool open_ = false;
};

}  // namespace hv
