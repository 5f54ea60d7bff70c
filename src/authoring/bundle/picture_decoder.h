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

struct PictureSize {
  int width = 0;
  int height = 0;
};

// What a check needs to know of a picture, without holding its pixels.
struct PictureFacts {
  int width = 0;
  int height = 0;
  bool transparent = false;  // some pixel is less than fully opaque
};

// Decodes the pictures of a bundle (PNG, JPEG and the other formats stb_image reads). A picture
// larger than a phone's textures is refused from its header, before any pixel is decoded: a
// few hundred kilobytes of file can claim gigabytes of pixels.
class PictureDecoder {
 public:
  // The widest and highest picture, in pixels, that phones' graphics take as one texture.
  static constexpr int kMaxSide = 4096;

  // The size that the header gives, read without decoding a pixel; nothing, with the reason in
  // `error`, when the bytes do not start as a picture it can read.
  static std::optional<PictureSize> ReadSize(std::string_view bytes, std::string& error);
  static bool FitsTexture(PictureSize size) {
    return size.width <= kMaxSide && size.height <= kMaxSide;
  }
  // "is 20000 × 20000 pixels; a phone's textures hold at most 4096 pixels a side"
  static std::string TooLarge(PictureSize size);

  // Nothing, with the reason in `error`, when the bytes are not a picture it can read or the
  // picture does not fit a texture.
  static std::optional<DecodedPicture> Decode(std::string_view bytes, std::string& error);
  // Decodes the whole picture, so that a broken one is found, and keeps only its facts.
  static std::optional<PictureFacts> Inspect(std::string_view bytes, std::string& error);
};

}  // namespace hv
