#include "platform/toolkit/image.h"

#include <algorithm>
#include <cmath>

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

void Image::SetCoverFocus(Vector2 focus) {
  if (!std::isfinite(focus.x) || !std::isfinite(focus.y)) return;
  focus = {std::clamp(focus.x, 0.0f, 1.0f), std::clamp(focus.y, 0.0f, 1.0f)};
  if (cover_focus_ == focus) return;
  cover_focus_ = focus;
  SetVerticesDirty();
}

void Image::SetCornerRadius(float radius) {
  radius = std::isfinite(radius) ? std::max(0.0f, radius) : 0.0f;
  if (corner_radius_ == radius) return;
  corner_radius_ = radius;
  SetVerticesDirty();
}

void Image::SetRing(float width) {
  width = std::isfinite(width) ? std::max(0.0f, width) : 0.0f;
  if (ring_ == width) return;
  ring_ = width;
  SetVerticesDirty();
}

void Image::SetOutline(Color color, float width) {
  width = std::isfinite(width) ? std::max(0.0f, width) : 0.0f;
  if (outline_color_ == color && outline_width_ == width) return;
  outline_color_ = color;
  outline_width_ = width;
  SetVerticesDirty();
}

void Image::SetBottomColor(std::optional<Color> color) {
  if (bottom_color_ == color) return;
  bottom_color_ = color;
  SetVerticesDirty();
}

Vector2 Image::preferred_size() const {
  const Sprite* s = sprite();
  return s ? Vector2{s->width(), s->height()} : Vector2{};
}

}  // namespace hv
