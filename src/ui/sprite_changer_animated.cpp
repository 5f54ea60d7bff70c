#include "ui/sprite_changer_animated.h"

namespace hv {
namespace {

bool ValidIndex(int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

void SpriteChangerAnimated::ChangeSprite(int positionInList, int positionInSpriteCollection) {
  // Callers pass valid indices; a wrong one is refused rather than read out of bounds.
  if (!ValidIndex(positionInList, _sprites.size()) ||
      !ValidIndex(positionInSpriteCollection, _sprites[positionInList]._values.size())) {
    WarnIncorrectIndex();
    return;
  }
  if (_imageComponent) {
    _imageComponent->SetSprite(_sprites[positionInList]._values[positionInSpriteCollection].get());
  }
}

void SpriteChangerAnimated::ChangeSpriteWithAnimation(int spriteIndex, float timeBetweenFrames) {
  if (!_spriteEnabled) EnableSprite();
  if (!ValidIndex(spriteIndex, _sprites.size())) {
    WarnIncorrectIndex();
    return;
  }
  _timeBetweenFrames = timeBetweenFrames;
  animation_.Stop();
  animation_ = StartTask(Animate(static_cast<std::size_t>(spriteIndex)));
}

Task SpriteChangerAnimated::Animate(std::size_t sequence) {
  // The sequence is looked up at every step: the configuration may be edited meanwhile.
  for (std::size_t i = 0; sequence < _sprites.size() && i < _sprites[sequence]._values.size();
       ++i) {
    if (_imageComponent) _imageComponent->SetSprite(_sprites[sequence]._values[i].get());
    co_await WaitSeconds{_timeBetweenFrames};
  }
}

}  // namespace hv
