/*
 * Shows an interest point's number and progress on a button and, on a tap, copies it into the slot
 * and opens it there. The number is written once at creation, the progress at each activation.
 */
#include "content/interest_point_button.h"

#include <string>

#include "content/interest_point.h"
#include "platform/core/color.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/text.h"

namespace hv {

void InterestPointButton::OnCreate() {
  if (_idText && _interestPoint) _idText->SetText(std::to_string(_interestPoint->_id));
}

void InterestPointButton::OnActivate() { RefreshProgression(); }

void InterestPointButton::OpenInterestPoint() {
  // From the map the previous interest point has already been left.
  if (!_currentInterestPoint || !_interestPoint) return;
  _currentInterestPoint->Copy(*_interestPoint);
  _currentInterestPoint->OpenInterestPoint();
}

void InterestPointButton::RefreshProgression() {
  if (!_interestPoint) return;
  const float completion = _interestPoint->GetContentsCompletion();
  // Completion is used directly as alpha: 0 makes the picture invisible, 0.4 faint and 1 opaque.
  if (_progression) _progression->SetColor(_progression->color().WithAlpha(completion));
  // The exact comparison works because GetContentsCompletion returns the literal 1.0f when all is
  // done.
  if (_idText) _idText->SetColor(completion == 1.0f ? Color::White() : Color::Black());
}

}  // namespace hv
