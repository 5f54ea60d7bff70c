#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"

namespace hv {

// A picture shown by an interface image: a texture (or none, for a plain tint) and the size
// the picture is drawn at.
class Sprite : public Object {
  HV_KIND(Sprite)

 public:
  Sprite(std::string name, Texture* texture, float width, float height);
  // Sized after its texture.
  Sprite(std::string name, Texture* texture);

  Texture* texture() const { return texture_.get(); }
  float width() const { return width_; }
  float height() const { return height_; }
  // Width over height; 0 for a picture without height.
  float aspect_ratio() const { return height_ > 0 ? width_ / height_ : 0; }

 private:
  Ref<Texture> texture_;
  float width_;
  float height_;
};

}  // namespace hv
