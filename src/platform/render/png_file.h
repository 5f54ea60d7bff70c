#pragma once

#include <string>

#include "platform/render/graphics_device.h"
#include "platform/system/status.h"

namespace hv {

// Writes pictures as PNG files with stb_image_write, through the atomic file helper.
class PngFile {
 public:
  // How rows are filtered before compression: the best of the five filters for each row (the
  // smallest file), or none, for pictures of flat colour, which skips the costly search.
  enum class Filter { kBest, kNone };

  // PNG bytes of `image`; empty for an image without pixels.
  static std::string Encode(const PixelImage& image, Filter filter = Filter::kBest);
  // Fails, with the reason, when the file cannot be written.
  static Status Write(const std::string& path, const PixelImage& image);
};

}  // namespace hv
