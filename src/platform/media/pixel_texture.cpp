/*
 * Stores pixels as one flat byte array and turns them into colours from 0 to 1 on reading.
 */
#include "platform/media/pixel_texture.h"

#include <cstddef>

namespace hv {

PixelTexture::PixelTexture(std::string name, int width, int height, std::vector<unsigned char> rgba)
    : Texture(std::move(name), width, height), rgba_(std::move(rgba)) {
  // Fills missing bytes with zero and cuts extra ones, so GetPixel can index without checking the
  // array's length.
  rgba_.resize(static_cast<std::size_t>(this->width()) * static_cast<std::size_t>(this->height()) *
               4);
}

Color PixelTexture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return Color{0, 0, 0, 0};
  // With width 4, the pixel at x 1, y 2 starts at byte (2 * 4 + 1) * 4 = 36.
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                          static_cast<std::size_t>(x)) *
                         4;
  return Color{rgba_[at] / 255.0f, rgba_[at + 1] / 255.0f, rgba_[at + 2] / 255.0f,
               rgba_[at + 3] / 255.0f};
}

std::unique_ptr<PixelTexture> PixelTexture::Copy() const {
  return std::make_unique<PixelTexture>(name(), width(), height(), rgba_);
}

}  // namespace hv
