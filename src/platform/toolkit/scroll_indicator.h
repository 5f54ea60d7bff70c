#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class RectTransform;
class SceneObject;
class ScrollView;

// Says that a scroll view holds more than it shows: a bar whose length is the share of the
// content in view and whose place is the scroll position, and fading edges where text goes on
// above or below. Each part is optional; all are hidden while the content fits.
class ScrollIndicator : public Component {
  HV_KIND(ScrollIndicator)

 public:
  void SetScrollView(ScrollView* view) { view_ = view; }
  // The bar runs along the whole height of its parent, which lies over the viewport.
  void SetBar(RectTransform* bar) { bar_ = bar; }
  void SetFades(SceneObject* top, SceneObject* bottom);

  // Places and shows the parts for the view as it is now.
  void Refresh();

  static constexpr float kShortestBar = 60;

 protected:
  void OnActivate() override { Refresh(); }
  // After the scroll view's own late frame, whose content may have moved or grown: the
  // indicator is added after it.
  void OnLateFrame() override { Refresh(); }

 private:
  Ref<ScrollView> view_;
  Ref<RectTransform> bar_;
  Ref<SceneObject> top_fade_;
  Ref<SceneObject> bottom_fade_;
};

}  // namespace hv
