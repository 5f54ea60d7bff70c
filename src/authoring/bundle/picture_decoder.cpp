#include "authoring/bundle/picture_decoder.h"

#include <stb/stb_image.h>

#include <climits>
#include <memory>

namespace hv {

namespace {

struct FreePixels {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};
using Pixels = std::unique_ptr<stbi_uc, FreePixels>;

const stbi_uc* Data(std::string_view bytes) {
  return reinterpret_cast<const stbi_uc*>(bytes.data());
}

// The RGBA pixels of a picture whose header says it fits a texture.
Pixels DecodeFitting(std::string_view bytes, PictureSize& size, std::string& error) {
  std::optional<PictureSize> header = PictureDecoder::ReadSize(bytes, error);
  if (!header) return nullptr;
  if (!PictureDecoder::FitsTexture(*header)) {
    error = "the picture " + PictureDecoder::TooLarge(*header);
    return nullptr;
  }
  int channels = 0;
  Pixels pixels(stbi_load_from_memory(Data(bytes), static_cast<int>(bytes.size()), &size.width,
                                      &size.height, &channels, 4));
  if (!pixels) {
    const char* reason = stbi_failure_reason();
    error = reason != nullptr ? reason : "unknown picture format";
  }
  return pixels;
}

}  // namespace

std::optional<PictureSize> PictureDecoder::ReadSize(std::string_view bytes, std::string& error) {
  if (bytes.empty()) {
    error = "the file is empty";
    return std::nullopt;
  }
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "the file is too large";
    return std::nullopt;
  }
  PictureSize size;
  int channels = 0;
  if (!stbi_info_from_memory(Data(bytes), static_cast<int>(bytes.size()), &size.width, &size.height,
                             &channels)) {
    const char* reason = stbi_failure_reason();
    error = reason != nullptr ? reason : "unknown picture format";
    return std::nullopt;
  }
  return size;
}

std::string PictureDecoder::TooLarge(PictureSize size) {
  return "is " + std::to_string(size.width) + " × " + std::to_string(size.height) +
         " pixels; a phone's textures hold at most " + std::to_string(kMaxSide) + " pixels a side";
}

std::optional<DecodedPicture> PictureDecoder::Decode(std::string_view bytes, std::string& error) {
  PictureSize size;
  Pixels pixels = DecodeFitting(bytes, size, error);
  if (!pixels) return std::nullopt;
  DecodedPicture picture;
  picture.width = size.width;
  picture.height = size.height;
  const std::size_t count =
      static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
  picture.rgba.assign(pixels.get(), pixels.get() + count);
  return picture;
}

std::optional<PictureFacts> PictureDecoder::Inspect(std::string_view bytes, std::string& error) {
  PictureSize size;
  Pixels pixels = DecodeFitting(bytes, size, error);
  if (!pixels) return std::nullopt;
  PictureFacts facts{size.width, size.height, false};
  const std::size_t count =
      static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
  for (std::size_t a = 3; a < count && !facts.transparent; a += 4) {
    facts.transparent = pixels.get()[a] < 255;
  }
  return facts;
}

}  // namespace hv
