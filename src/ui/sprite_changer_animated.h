#pragma once

#include <vector>

#include "platform/core/task.h"
#include "platform/render/sprite.h"
#include "ui/sprite_changer_abstract.h"

namespace hv {

// Plays one of several picture sequences frame by frame; a new animation interrupts the
// running one.
class SpriteChangerAnimated : public SpriteChangerAbstract {
  HV_KIND(SpriteChangerAnimated)

 public:
  // The frames of one sequence, in playing order.
  struct SpriteCollection {
    std::vector<Ref<Sprite>> _values;
  };

  // One frame of one sequence, at once; neither shows a hidden image nor stops an animation.
  void ChangeSprite(int positionInList, int positionInSpriteCollection);
  // Plays sequence `spriteIndex`, its first frame within this call and then one frame every
  // `timeBetweenFrames` seconds; the last frame stays.
  void ChangeSpriteWithAnimation(int spriteIndex, float timeBetweenFrames);

  std::vector<SpriteCollection> _sprites;
  float _timeBetweenFrames = 0;

 private:
  Task Animate(std::size_t sequence);

  TaskHandle animation_;
};

}  // namespace hv
