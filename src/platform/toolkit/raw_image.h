#pragma once

#include "platform/core/rect.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"
#include "platform/toolkit/graphic.h"

namespace hv {

// Shows part of a texture directly, such as a camera feed; the uv rectangle picks the part
// (0..1 on each axis) and may be flipped by a negative size.
class RawImage : public Graphic {
  HV_KIND(RawImage)

 public:
  Texture* texture() const { return texture_.get(); }
  void SetTexture(Texture* texture);
  Rect uv_rect() const { return uv_rect_; }
  void SetUvRect(Rect uv);

  Vector2 preferred_size() const override;

 private:
  Ref<Texture> texture_;
  Rect uv_rect_{0, 0, 1, 1};
};

}  // namespace hv
