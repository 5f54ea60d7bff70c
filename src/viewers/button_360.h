#pragma once

#include <string>

#include "platform/core/component.h"

namespace hv {

// A hotspot inside the panorama: keeps facing the viewer and opens the pop-up with its text.
class Button360 : public Component {
  HV_KIND(Button360)

 public:
  // The hotspot's tap action.
  void OpenPopUp();

  // Language key of the hotspot's text.
  std::string _descriptionKey;

 protected:
  void OnFrame() override;
};

}  // namespace hv
