#pragma once

#include <string>

namespace hv {

class PixelTexture;

// Turns a picture into the bytes of a baseline JPEG file (no transparency: alpha is dropped).
class JpegEncoder {
 public:
  static constexpr int kDefaultQuality = 90;

  // Empty for a picture without pixels.
  static std::string Encode(const PixelTexture& picture, int quality = kDefaultQuality);
};

}  // namespace hv
