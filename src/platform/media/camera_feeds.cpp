#include "platform/media/camera_feeds.h"

namespace hv {
namespace {

// A feed that never delivers a frame.
class NoCameraTexture : public CameraTexture {
  HV_KIND(CameraTexture)

 public:
  using CameraTexture::CameraTexture;
  void Play() override {}
  void Stop() override {}
  bool is_playing() const override { return false; }
  int video_rotation_angle() const override { return 0; }
  bool video_vertically_mirrored() const override { return false; }
  std::uint64_t frame_count() const override { return 0; }
};

class NoCameras : public CameraFeeds {
 public:
  std::vector<CameraDevice> devices() const override { return {}; }
  std::unique_ptr<CameraTexture> MakeTexture(const std::string& device_name, int width, int height,
                                             int fps) override {
    return std::make_unique<NoCameraTexture>(device_name, width, height, fps);
  }
};

NoCameras g_none;
// Constant-initialized, so an Install made from another file's static initializer is not
// overwritten later.
constinit CameraFeeds* g_current = nullptr;

}  // namespace

CameraFeeds* CameraFeeds::Current() { return g_current ? g_current : &g_none; }

void CameraFeeds::Install(CameraFeeds* feeds) { g_current = feeds; }

}  // namespace hv
