#include "platform/render/texture.h"

#include <algorithm>

namespace hv {

// A negative size from outside data would break every layout that divides by it.
Texture::Texture(std::string name, int width, int height)
    : Object(std::move(name)), width_(std::max(0, width)), height_(std::max(0, height)) {}

void Texture::SetSize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
}

}  // namespace hv
