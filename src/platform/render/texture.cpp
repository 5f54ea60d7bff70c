#include "platform/render/texture.h"

#include <algorithm>

namespace hv {

// A negative size from outside data would break every layout that divides by it.
Texture::Texture(std::string name, int width, int height)
    : Object(std::move(name)), width_(std::max(0, width)), height_(std::max(0, height)) {}

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : Texture(std::move(name), width, height) {
  SetPixels(std::move(rgba));
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
  if (rgba.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
    return;
  }
  pixels_ = std::move(rgba);
  ++revision_;
}

void Texture::SetSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // Pixels of the old size would be read out of bounds.
  pixels_.clear();
  ++revision_;
}

}  // namespace hv
