#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/task.h"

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
  // The fitter is off for the rest of the frame in which the text changed and on again at its
  // end, with a forced layout pass, so the container has the new text's size when drawn.
  Task ResizeContentSizeFitter();

  TaskHandle _resizeTask;
};

}  // namespace hv
