#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "ui/sprite_changer_abstract.h"

namespace hv {

// Shows one picture out of a configured array.
class SpriteChanger : public SpriteChangerAbstract {
  HV_KIND(SpriteChanger)

 public:
  // Shows the image first, so even a refused index leaves it visible.
  void ChangeSprite(int spriteIndex);

  std::vector<Ref<Sprite>> _sprites;
};

}  // namespace hv
