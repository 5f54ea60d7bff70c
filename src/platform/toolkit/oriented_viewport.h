#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class RectTransform;
class ScrollView;

// Gives the scroll view on its object one viewport on a portrait canvas and another on a
// landscape one. A picture that covers the screen upright and scrolls sideways is its own
// viewport upright, where nothing of it is hidden and so nothing scrolls. The view stays enabled
// on both shapes, so that it keeps its turn in the frame before what it holds.
class OrientedViewport : public Component {
  HV_KIND(OrientedViewport)

 public:
  void SetViewports(RectTransform* portrait, RectTransform* landscape);
  void Apply();

 protected:
  void OnActivate() override { Apply(); }
  void OnFrame() override { Apply(); }

 private:
  Ref<RectTransform> portrait_;
  Ref<RectTransform> landscape_;
};

}  // namespace hv
