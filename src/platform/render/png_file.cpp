/*
 * Turns RGBA pixels into PNG bytes in memory and stores them as a file. Write calls Encode first
 * and takes an empty result as failure, then checks the folder and hands the bytes to AtomicFile,
 * so an invalid image never reaches the disk.
 */
#include "platform/render/png_file.h"

#include <filesystem>

#include "platform/storage/atomic_file.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_ONLY_PNG
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace hv {

std::string PngFile::Encode(const PixelImage& image) {
  std::string out;
  // The encoder reads height rows of width × 4 bytes, so the buffer must match exactly: a 2 × 3
  // image needs 24 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    return out;
  }
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  // When encoding fails, `append` is not called and `out` stays empty, which Write reports as an
  // error.
  stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.rgba.data(),
                         image.width * 4);
  return out;
}

bool PngFile::Write(const std::string& path, const PixelImage& image, std::string& error) {
  const std::string bytes = Encode(image);
  if (bytes.empty()) {
    error = "there is no picture to write";
    return false;
  }
  std::filesystem::path target(path);
  std::error_code ec;
  const std::filesystem::path folder = target.parent_path();
  // A bare file name has no parent folder and skips this check. With `ec`, a failed lookup counts
  // as no folder instead of throwing.
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    error = "the folder " + folder.string() + " does not exist";
    return false;
  }
  StorageResult result = AtomicFile::Write(target, bytes);
  if (!result) {
    error = result.error();
    return false;
  }
  return true;
}

}  // namespace hv
