#include "platform/media/jpeg_encoder.h"

#include <stb/stb_image_write.h>

#include <cstddef>
#include <vector>

#include "platform/render/texture.h"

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
