#include "viewers/content_document_manager.h"

#include "content/interest_point.h"
#include "localisation/text_translated.h"
#include "platform/core/engine.h"
#include "platform/render/sprite.h"
#include "platform/toolkit/content_size_fitter.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/layout_rebuilder.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"

namespace hv {

void ContentDocumentManager::OnActivate() {
  if (!_interestPoint) return;
  ContentDocument* document = _interestPoint->_contentDocument.get();
  if (!document) return;
  if (_mainText) _mainText->SetTextKey(document->_descriptionKey);
  // Images never change the picture they show.
  if (_mainImage) _mainImage->SetSprite(document->_mainImage);
  if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
  _resizeTask = StartTask(ResizeContentSizeFitter());
}

void ContentDocumentManager::OnDeactivate() {
  // Hidden before the frame ended: the fitter must not stay off.
  if (_resizeTask.Running()) {
    _resizeTask.Stop();
    if (_contentSizeFitter) _contentSizeFitter->SetEnabled(true);
  }
}

Task ContentDocumentManager::ResizeContentSizeFitter() {
  if (_contentSizeFitter) _contentSizeFitter->SetEnabled(false);
  co_await EndOfFrame{};
  if (_contentSizeFitter) {
    _contentSizeFitter->SetEnabled(true);
    LayoutRebuilder::ForceRebuildAll(Engine::Current().scenes());
  }
}

}  // namespace hv
