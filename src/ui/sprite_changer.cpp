/*
 * Puts the sprite at a checked index on the image, after bringing a hidden image back into view.
 */
#include "ui/sprite_changer.h"

namespace hv {

void SpriteChanger::ChangeSprite(int spriteIndex) {
  if (!_spriteEnabled) EnableSprite();
  if (spriteIndex < 0 || static_cast<std::size_t>(spriteIndex) >= _sprites.size()) {
    WarnIncorrectIndex();
    return;
  }
  if (_imageComponent) _imageComponent->SetSprite(_sprites[spriteIndex].get());
}

}  // namespace hv
