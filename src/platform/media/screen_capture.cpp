#include "platform/media/screen_capture.h"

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
  if (StorageResult written = folder->WriteText(path, jpeg); !written) {
    Log::Error("Screen capture: " + written.error());
    return false;
  }
  return true;
}

ScreenCapture* ScreenCapture::Current() { return g_current ? g_current : &g_none; }

void ScreenCapture::Install(ScreenCapture* capture) { g_current = capture; }

}  // namespace hv
