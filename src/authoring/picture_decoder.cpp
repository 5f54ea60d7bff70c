/*
 * Decodes an encoded picture held in memory into a buffer the caller owns, using stb_image. Input
 * that cannot be decoded gives no picture and a reason in `error`, which is left untouched on
 * success.
 */
#include "authoring/picture_decoder.h"

#include <climits>
#include <cstring>

// The one translation unit that holds the decoder's implementation.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace hv {

std::optional<DecodedPicture> PictureDecoder::Decode(std::string_view bytes, std::string& error) {
  if (bytes.empty()) {
    error = "the file is empty";
    return std::nullopt;
  }
  // The decoder takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "the file is too large";
    return std::nullopt;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 asks for four channels whatever the file holds; `channels` receives the file's own
  // count, which must not be used to size the buffer.
  stbi_uc* pixels =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (pixels == nullptr) {
    const char* reason = stbi_failure_reason();
    error = reason != nullptr ? reason : "unknown picture format";
    return std::nullopt;
  }
  DecodedPicture picture;
  picture.width = width;
  picture.height = height;
  // Widened before multiplying, so the product is not computed in int; 2 by 3 pixels give 24
  // bytes.
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  picture.rgba.resize(size);
  std::memcpy(picture.rgba.data(), pixels, size);
  stbi_image_free(pixels);
  return picture;
}

}  // namespace hv
