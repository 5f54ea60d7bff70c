#include "platform/media/screen_capture.h"

#include <algorithm>

#include "platform/media/data_file_name.h"
#include "platform/media/jpeg_encoder.h"
#include "platform/storage/data_folder.h"
#include "platform/system/log.h"

namespace hv {
namespace {

class NoRenderer : public ScreenCapture {
 protected:
  std::unique_ptr<Texture> Render(const Camera*, int, int, std::string& error) override {
    error = "this device has no renderer";
    return nullptr;
  }
};

NoRenderer g_none;
constinit ScreenCapture* g_current = nullptr;

}  // namespace

std::unique_ptr<Texture> ScreenCapture::PictureOfSize(PixelImage image, int width, int height,
                                                      std::string& error) {
  // The copying below indexes the bytes without checks, so their count must match the size
  // exactly.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    error = "the renderer gave no picture";
    return nullptr;
  }
  // An image of the right size hands over its buffer without a copy.
  if (image.width == width && image.height == height) {
    return std::make_unique<Texture>("Screenshot", width, height, std::move(image.rgba));
  }
  std::vector<std::uint8_t> scaled(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    // Scaling 100 rows to 40, row 3 reads row 3 * 100 / 40 = 7, rounded down. Since y < height,
    // the result stays inside the image; the wider type keeps the product from overflowing an int.
    const auto from_y = static_cast<std::size_t>(static_cast<long long>(y) * image.height / height);
    for (int x = 0; x < width; ++x) {
      const auto from_x = static_cast<std::size_t>(static_cast<long long>(x) * image.width / width);
      const std::size_t from = (from_y * static_cast<std::size_t>(image.width) + from_x) * 4;
      std::copy_n(&image.rgba[from], 4,
                  &scaled[(static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4]);
    }
  }
  return std::make_unique<Texture>("Screenshot", width, height, std::move(scaled));
}

bool ScreenCapture::CaptureCamera(const Camera* camera, int width, int height,
                                  const std::string& path) {
  std::string error;
  if (width <= 0 || height <= 0) {
    error = "nothing to capture at " + std::to_string(width) + " x " + std::to_string(height);
  }
  std::unique_ptr<Texture> picture;
  // A size error skips rendering and leaves the picture null, so both kinds of failure share the
  // log line below.
  if (error.empty()) picture = Render(camera, width, height, error);
  if (!picture) {
    Log::Error("Screen capture: " + DataFileName::Of(path) + ": " + error);
    return false;
  }
  // Listeners have seen the picture even when encoding or writing fails afterwards.
  screenshot_taken_.Raise(*picture);
  const std::string jpeg = JpegEncoder::Encode(*picture);
  if (jpeg.empty()) {
    Log::Error("Screen capture: " + DataFileName::Of(path) + ": the picture could not be encoded");
    return false;
  }
  DataFolder* folder = DataFolder::Current();
  if (folder == nullptr) {
    Log::Error("Screen capture: " + DataFileName::Of(path) + ": no data folder");
    return false;
  }
  if (StorageResult written = folder->WriteText(path, jpeg); !written) {
    Log::Error("Screen capture: " + written.error());
    return false;
  }
  return true;
}

ScreenCapture* ScreenCapture::Current() { return g_current ? g_current : &g_none; }

void ScreenCapture::Install(ScreenCapture* capture) { g_current = capture; }

}  // namespace hv
