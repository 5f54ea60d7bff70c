/*
 * Hides and shows the image through its sprite and alpha, not by deactivating the object, and
 * keeps `_spriteEnabled` in step.
 */
#include "ui/sprite_changer_abstract.h"

#include "platform/core/scene_object.h"
#include "platform/system/log.h"

namespace hv {

void SpriteChangerAbstract::OnCreate() {
  _imageComponent = scene_object().GetOrAddComponent<Image>();
  if (!_spriteEnabled) DisableSprite();
}

void SpriteChangerAbstract::EnableSprite() {
  _spriteEnabled = true;
  if (!_imageComponent) return;
  _imageComponent->SetColor(_imageComponent->color().WithAlpha(1));
}

void SpriteChangerAbstract::DisableSprite() {
  _spriteEnabled = false;
  // Before creation there is no image yet; the flag set above makes OnCreate do the hiding.
  if (!_imageComponent) return;
  _imageComponent->SetSprite(nullptr);
  _imageComponent->SetColor(_imageComponent->color().WithAlpha(0));
}

void SpriteChangerAbstract::WarnIncorrectIndex() {
  Log::Warning("Incorrect spriteIndex, the sprite was not changed");
}

}  // namespace hv
