/*
 * Fills the text, picture and scroll position from the interest point's document at each
 * activation, then starts a size fit that deactivation cancels. Without a document it returns
 * early and the screen keeps what it had.
 */
#include "viewers/content_document_manager.h"

#include "content/interest_point.h"
#include "localisation/text_translated.h"
#include "platform/render/sprite.h"
#include "platform/toolkit/content_size_fitter.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"

namespace hv {

void ContentDocumentManager::OnActivate() {
  if (!_interestPoint) return;
  ContentDocument* document = _interestPoint->_contentDocument.get();
  if (!document) return;
  if (_mainText) _mainText->SetTextKey(document->_descriptionKey);
  if (_mainImage) _mainImage->SetSprite(document->_mainImage);
  if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
  // Started last, once the new text and picture have been handed over.
  fit_.Start(*this, _contentSizeFitter);
}

void ContentDocumentManager::OnDeactivate() { fit_.Cancel(); }

}  // namespace hv
