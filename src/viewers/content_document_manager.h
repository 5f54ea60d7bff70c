#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "viewers/end_of_frame_fit.h"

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
  EndOfFrameFit fit_;
};

}  // namespace hv
