#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {

// Moves and resizes its own layout rectangle to match one of several reference rectangles.
class RectTransformFitter : public Component {
  HV_KIND(RectTransformFitter)

 public:
  // Copies the size delta, the anchored position and then the local position of reference
  // `index`; an index outside the references changes nothing.
  void SetRectTransform(int index);

  std::vector<Ref<RectTransform>> _rectTransforms;

 protected:
  void OnCreate() override;

 private:
  Ref<RectTransform> _rectTransform;
};

}  // namespace hv
