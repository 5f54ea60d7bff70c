#pragma once

#include <string>

namespace hv {

class Texture;

// Turns a picture into the bytes of a baseline JPEG file (no transparency: alpha is dropped).
class JpegEncoder {
 public:
  static constexpr int kDefaultQuality = 90;

  // Empty for a picture without pixels (known by its size alone).
  static std::string Encode(const Texture& picture, int quality = kDefaultQuality);
};

}  // namespace hv
