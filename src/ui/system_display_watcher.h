#pragma once

#include "platform/core/component.h"

namespace hv {

// Follows the system's text size and reduced motion while the app runs (a browser's zoom of its
// text, a media query turning on): each frame it compares them with what it saw last and puts
// the visitor's display preferences in force again when either moved. Choices stored in the
// settings still win.
class SystemDisplayWatcher : public Component {
  HV_KIND(SystemDisplayWatcher)

 protected:
  void OnActivate() override;
  void OnFrame() override;

 private:
  float text_scale_ = 1;
  bool reduces_motion_ = false;
};

}  // namespace hv
