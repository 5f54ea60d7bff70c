/*
 * Compresses a texture's pixels to JPEG in memory, with the stb writer handing its output to
 * Append. No pixels or a failed write gives an empty string.
 */
#include "platform/media/jpeg_encoder.h"

#include <cstddef>
#include <vector>

#include "platform/render/texture.h"

// Static, so that other users of the library in the same program keep their own copy.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace hv {
namespace {

// Called repeatedly with successive chunks, so it must append, not assign.
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::string*>(context);
  out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::string JpegEncoder::Encode(const Texture& picture, int quality) {
  if (picture.pixels().empty()) return {};
  std::string out;
  // 4 is the bytes per pixel: a 16 x 16 picture is read as 1024 tightly packed bytes, so pixels()
  // must hold width * height * 4. JPEG has no alpha; the fourth byte is ignored.
  if (!stbi_write_jpg_to_func(&Append, &out, picture.width(), picture.height(), 4,
                              picture.pixels().data(), quality)) {
    return {};
  }
  return out;
}

}  // namespace hv
