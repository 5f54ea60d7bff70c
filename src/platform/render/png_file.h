#pragma once

#include <string>

#include "platform/render/graphics_device.h"

namespace hv {

// Writes pictures as PNG files with stb_image_write, through the atomic file helper.
class PngFile {
 public:
  // PNG bytes of `image`; empty for an image without pixels.
  static std::string Encode(const PixelImage& image);
  // False, with the reason, when the file cannot be written.
  static bool Write(const std::string& path, const PixelImage& image, std::string& error);
};

}  // namespace hv
