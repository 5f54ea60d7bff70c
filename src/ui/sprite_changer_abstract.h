#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/toolkit/image.h"

namespace hv {

// Base of the components that switch the picture of the image on their object. A hidden
// picture is no sprite at alpha 0; a shown one has alpha 1. The image's red, green and blue
// are never touched.
class SpriteChangerAbstract : public Component {
 public:
  // Shows the image again; its picture stays whatever it was (none after a hide).
  void EnableSprite();
  void DisableSprite();

  // Whether the picture is shown; set before creation to start hidden.
  bool _spriteEnabled = true;

 protected:
  // Takes the image on this object, or adds one.
  void OnCreate() override;

  // Logged, and the picture kept, when an index is outside the pictures.
  static void WarnIncorrectIndex();

  Ref<Image> _imageComponent;
};

}  // namespace hv
