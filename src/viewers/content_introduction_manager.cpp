#include "viewers/content_introduction_manager.h"

#include "content/interest_point.h"
#include "localisation/text_translated.h"
#include "platform/render/sprite.h"
#include "platform/toolkit/content_size_fitter.h"
#include "platform/toolkit/image.h"

namespace hv {

void ContentIntroductionManager::OnActivate() {
  if (!_interestPoint) return;
  ContentIntroduction* introduction = _interestPoint->_contentIntroduction.get();
  if (!introduction) return;
  if (_mainText) _mainText->SetTextKey(introduction->_descriptionKey);
  if (_backgroundImage) {
    _backgroundImage->SetSprite(introduction->_backgroundImage);
    _backgroundImage->SetCoverFocus(introduction->_backgroundFocus);
  }
  if (_characterImage) _characterImage->SetSprite(introduction->_characterImage);
  fit_.Start(*this, _contentSizeFitter);
}

void ContentIntroductionManager::OnDeactivate() { fit_.Cancel(); }

}  // namespace hv
