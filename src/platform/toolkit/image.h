#pragma once

#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/toolkit/graphic.h"

namespace hv {

// Shows a sprite tinted by its colour; without a sprite it is a plain tinted rectangle.
class Image : public Graphic {
  HV_KIND(Image)

 public:
  const Sprite* sprite() const { return sprite_.get(); }
  void SetSprite(const Sprite* sprite);

  // The sprite's own size.
  Vector2 preferred_size() const override;

  // Draws the sprite as large as fits in the rectangle, centred, with its own proportions,
  // rather than stretched over it.
  bool preserve_aspect() const { return preserve_aspect_; }
  void SetPreserveAspect(bool preserve);
  // With preserve_aspect, covers the whole rectangle instead, cropping what does not fit.
  bool cover_area() const { return cover_area_; }
  void SetCoverArea(bool cover);

 private:
  Ref<const Sprite> sprite_;
  bool preserve_aspect_ = false;
  bool cover_area_ = false;
};

}  // namespace hv
