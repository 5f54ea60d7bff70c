/*
 * Copies the placement of a chosen reference rectangle onto the rectangle of its own object. That
 * one is looked up at creation, so a call with a valid index before then only logs a warning.
 */
#include "ui/rect_transform_fitter.h"

#include <string>

#include "platform/core/scene_object.h"
#include "platform/system/log.h"

namespace hv {

void RectTransformFitter::OnCreate() {
  _rectTransform = scene_object().GetComponent<RectTransform>();
}

void RectTransformFitter::SetRectTransform(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _rectTransforms.size()) return;
  const Ref<RectTransform>& reference = _rectTransforms[static_cast<std::size_t>(index)];
  // Tested before the first setter, so a missing rectangle on either side never leaves a
  // half-applied placement.
  if (!_rectTransform || !reference) {
    Log::Warning("RectTransformFitter: missing layout rectangle for index " +
                 std::to_string(index) + " on " + scene_object().name());
    return;
  }
  _rectTransform->SetSizeDelta(reference->size_delta());
  _rectTransform->SetAnchoredPosition(reference->anchored_position());
  // Last, so it decides the final position.
  _rectTransform->SetLocalPosition(reference->local_position());
}

}  // namespace hv
