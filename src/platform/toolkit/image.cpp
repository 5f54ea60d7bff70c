/*
 * Each setter marks the geometry dirty only on a real change.
 */
#include "platform/toolkit/image.h"

namespace hv {

void Image::SetSprite(const Sprite* sprite) {
  // An equal pointer alone does not end the call: if a sprite is given but the held reference is
  // no longer live, it is assigned afresh.
  if (sprite_ == sprite && sprite_.Live() == (sprite != nullptr)) return;
  sprite_ = sprite;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
  if (preserve_aspect_ == preserve) return;
  preserve_aspect_ = preserve;
  SetVerticesDirty();
}

void Image::SetCoverArea(bool cover) {
  if (cover_area_ == cover) return;
  cover_area_ = cover;
  SetVerticesDirty();
}

Vector2 Image::preferred_size() const {
  const Sprite* s = sprite();
  return s ? Vector2{s->width(), s->height()} : Vector2{};
}

}  // namespace hv
