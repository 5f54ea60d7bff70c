#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/task.h"

namespace hv {

class ContentSizeFitter;
class Image;
class InterestPoint;
class ScrollView;
class TextTranslated;

// Fills the document screen from the current interest point each time it is shown, scrolled
// back to the top.
class ContentDocumentManager : public Component {
  HV_KIND(ContentDocumentManager)

 public:
  Ref<TextTranslated> _mainText;
  Ref<Image> _mainImage;
  Ref<ContentSizeFitter> _contentSizeFitter;
  Ref<ScrollView> _scrollRect;
  Ref<InterestPoint> _interestPoint;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  // The fitter is off for the rest of the frame in which the text changed and on again at its
  // end, with a forced layout pass, so the content has the new text's size when drawn.
  Task ResizeContentSizeFitter();

  TaskHandle _resizeTask;
};

}  // namespace hv
