/*
 * Stores the texture and uv rectangle, marking vertices dirty, and derives the preferred size from
 * the texture pixels shown.
 */
#include "platform/toolkit/raw_image.h"

#include <cmath>

namespace hv {

void RawImage::SetTexture(Texture* texture) {
  texture_ = texture;
  SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
  if (uv_rect_ == uv) return;
  uv_rect_ = uv;
  SetVerticesDirty();
}

Vector2 RawImage::preferred_size() const {
  const Texture* t = texture();
  if (!t) return {};
  // A 200 by 100 texture with a uv size of -0.5 by 1 gives 100 by 100; a flip never makes the size
  // negative.
  return {static_cast<float>(t->width()) * std::abs(uv_rect_.width),
          static_cast<float>(t->height()) * std::abs(uv_rect_.height)};
}

}  // namespace hv
