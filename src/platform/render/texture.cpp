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

Texture::Texture(std::string name, int width, int height, PixelSource source)
    : Texture(std::move(name), width, height) {
  source_ = std::move(source);
}

namespace {

bool HoldsPixels(const std::vector<std::uint8_t>& rgba, int width, int height) {
  return rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace

const std::vector<std::uint8_t>& Texture::pixels() const {
  if (source_ && !made_) {
    made_ = true;
    std::vector<std::uint8_t> rgba = source_();
    if (HoldsPixels(rgba, width_, height_)) pixels_ = std::move(rgba);
  }
  return pixels_;
}

void Texture::ReleasePixels() const {
  if (!source_ || pixels_.empty()) return;
  pixels_ = {};
  made_ = false;
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
  if (!HoldsPixels(rgba, width_, height_)) return;
  pixels_ = std::move(rgba);
  source_ = nullptr;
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
  source_ = nullptr;
  ++revision_;
}

}  // namespace hv
