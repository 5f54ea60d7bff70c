#include "viewers/content_introduction_manager.h"

#include "content/interest_point.h"
#include "localisation/text_translated.h"
#include "platform/core/engine.h"
#include "platform/render/sprite.h"
#include "platform/toolkit/content_size_fitter.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/layout_rebuilder.h"

namespace hv {

void ContentIntroductionManager::OnActivate() {
  if (!_interestPoint) return;
  ContentIntroduction* introduction = _interestPoint->_contentIntroduction.get();
  if (!introduction) return;
  if (_mainText) _mainText->SetTextKey(introduction->_descriptionKey);
  // Images never change the picture they show.
  if (_backgroundImage) _backgroundImage->SetSprite(introduction->_backgroundImage);
  if (_characterImage) _characterImage->SetSprite(introduction->_characterImage);
  _resizeTask = StartTask(ResizeContentSizeFitter());
}

void ContentIntroductionManager::OnDeactivate() {
  // Hidden before the frame ended: the fitter must not stay off.
  if (_resizeTask.Running()) {
    _resizeTask.Stop();
    if (_contentSizeFitter) _contentSizeFitter->SetEnabled(true);
  }
}

Task ContentIntroductionManager::ResizeContentSizeFitter() {
  if (_contentSizeFitter) _contentSizeFitter->SetEnabled(false);
  co_await EndOfFrame{};
  if (_contentSizeFitter) {
    _contentSizeFitter->SetEnabled(true);
    LayoutRebuilder::ForceRebuildAll(Engine::Current().scenes());
  }
}

}  // namespace hv
