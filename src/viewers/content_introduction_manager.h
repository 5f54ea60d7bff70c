#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "viewers/end_of_frame_fit.h"

namespace hv {

class ContentSizeFitter;
class Image;
class InterestPoint;
class TextTranslated;

// Fills the introduction screen from the current interest point each time it is shown: the
// text, the background and the guide character.
class ContentIntroductionManager : public Component {
  HV_KIND(ContentIntroductionManager)

 public:
  Ref<TextTranslated> _mainText;
  Ref<Image> _backgroundImage;
  Ref<Image> _characterImage;
  Ref<ContentSizeFitter> _contentSizeFitter;
  Ref<InterestPoint> _interestPoint;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  EndOfFrameFit fit_;
};

}  // namespace hv
