#include "platform/render/png_file.h"

#include <stb/stb_image_write.h>

#include <filesystem>

#include "platform/storage/atomic_file.h"

namespace hv {

std::string PngFile::Encode(const PixelImage& image, Filter filter) {
  std::string out;
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    return out;
  }
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  // The encoder's filter is a setting of the whole library: set for this call, then put back.
  stbi_write_force_png_filter = filter == Filter::kNone ? 0 : -1;
  stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.rgba.data(),
                         image.width * 4);
  stbi_write_force_png_filter = -1;
  return out;
}

Status PngFile::Write(const std::string& path, const PixelImage& image) {
  const std::string bytes = Encode(image);
  if (bytes.empty()) return Status::Failure("there is no picture to write");
  std::filesystem::path target(path);
  std::error_code ec;
  const std::filesystem::path folder = target.parent_path();
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    return Status::Failure("the folder " + folder.string() + " does not exist");
  }
  return AtomicFile::Write(target, bytes);
}

}  // namespace hv
