#include "platform/media/screen_capture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/rect.h"
#include "platform/media/data_file_name.h"
#include "platform/media/jpeg_encoder.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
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

std::unique_ptr<Texture> ScreenCapture::PictureOf(PixelImage image, const Camera* camera, int width,
                                                  int height, std::string& error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    error = "the renderer gave no picture";
    return nullptr;
  }
  // The camera's area, from the canvas to the image's pixels, rows counted from the top.
  int left = 0, top = 0, right = image.width, bottom = image.height;
  if (camera != nullptr) {
    const Rect area = camera->pixel_rect();
    const float sx = static_cast<float>(image.width) / static_cast<float>(Screen::width());
    const float sy = static_cast<float>(image.height) / static_cast<float>(Screen::height());
    left = std::max(0, static_cast<int>(std::lround(area.x * sx)));
    right = std::min(image.width, static_cast<int>(std::lround((area.x + area.width) * sx)));
    top = std::max(0, image.height - static_cast<int>(std::lround((area.y + area.height) * sy)));
    bottom = std::min(image.height, image.height - static_cast<int>(std::lround(area.y * sy)));
    if (right <= left || bottom <= top) {
      error = "the camera draws nothing on the screen";
      return nullptr;
    }
  }
  const int shown_width = right - left;
  const int shown_height = bottom - top;
  const double fit = std::min(
      {1.0, static_cast<double>(width) / shown_width, static_cast<double>(height) / shown_height});
  const int out_width = std::max(1, static_cast<int>(std::lround(shown_width * fit)));
  const int out_height = std::max(1, static_cast<int>(std::lround(shown_height * fit)));
  std::vector<std::uint8_t> picture(static_cast<std::size_t>(out_width) * out_height * 4);
  for (int y = 0; y < out_height; ++y) {
    const auto from_y =
        static_cast<std::size_t>(top + static_cast<long long>(y) * shown_height / out_height);
    for (int x = 0; x < out_width; ++x) {
      const auto from_x =
          static_cast<std::size_t>(left + static_cast<long long>(x) * shown_width / out_width);
      const std::size_t from = (from_y * static_cast<std::size_t>(image.width) + from_x) * 4;
      std::copy_n(
          &image.rgba[from], 4,
          &picture[(static_cast<std::size_t>(y) * out_width + static_cast<std::size_t>(x)) * 4]);
    }
  }
  return std::make_unique<Texture>("Screenshot", out_width, out_height, std::move(picture));
}

bool ScreenCapture::CaptureCamera(const Camera* camera, int width, int height,
                                  const std::string& path) {
  std::string error;
  if (width <= 0 || height <= 0) {
    error = "nothing to capture at " + std::to_string(width) + " x " + std::to_string(height);
  }
  std::unique_ptr<Texture> picture;
  if (error.empty()) picture = Render(camera, width, height, error);
  if (!picture) {
    Log::Error("Screen capture: " + DataFileName::Of(path) + ": " + error);
    return false;
  }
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
  if (Status written = folder->WriteText(path, jpeg); !written) {
    Log::Error("Screen capture: " + written.error());
    return false;
  }
  return true;
}

ScreenCapture* ScreenCapture::Current() { return g_current ? g_current : &g_none; }

void ScreenCapture::Install(ScreenCapture* capture) { g_current = capture; }

}  // namespace hv
