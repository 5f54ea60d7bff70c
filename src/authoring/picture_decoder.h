#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;  // width × height pixels, four bytes each, top row first
};

// Decodes the pictures of a bundle (PNG, JPEG and the other formats stb_image reads).
class PictureDecoder {
 public:
  // Nothing, with the reason in `error`, when the bytes are not a picture it can read.
  static std::optional<DecodedPicture> Decode(std::string_view bytes, std::string& error);
};

}  // namespace hv
