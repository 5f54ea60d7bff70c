#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/texture.h"

namespace hv {

// A picture whose pixels are kept in memory: four bytes (red, green, blue, alpha) per pixel,
// rows from the top down. A photograph taken by the capture service is one.
class PixelTexture : public Texture {
  HV_KIND(PixelTexture)

 public:
  // Pixels of a `width` × `height` picture; missing bytes read as transparent black.
  PixelTexture(std::string name, int width, int height, std::vector<unsigned char> rgba = {});

  const std::vector<unsigned char>& rgba() const { return rgba_; }
  std::vector<unsigned char>& rgba() { return rgba_; }

  // The pixel at column x, row y counted from the top; transparent black outside the picture.
  Color GetPixel(int x, int y) const;

  // An independent copy, with the same name, size and pixels.
  std::unique_ptr<PixelTexture> Copy() const;

 private:
  std::vector<unsigned char> rgba_;
};

}  // namespace hv
