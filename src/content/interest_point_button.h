#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class Image;
class InterestPoint;
class Text;

// A numbered map button: the opacity of its picture shows how far the interest point's contents
// are done, and a tap makes the interest point current and opens it. Refreshed each time it is
// shown, not on events.
class InterestPointButton : public Component {
  HV_KIND(InterestPointButton)

 public:
  // Bound to the button.
  void OpenInterestPoint();
  void RefreshProgression();

  Ref<InterestPoint> _interestPoint;
  Ref<InterestPoint> _currentInterestPoint;
  Ref<Text> _idText;
  Ref<Image> _progression;

 protected:
  void OnCreate() override;
  void OnActivate() override;
};

}  // namespace hv
