#include "desktop_backend_set.h"

#include <ostream>

#include "platform/backends/gl/gl_graphics_device.h"
#include "platform/scene/engine.h"
#include "platform/toolkit/frame_renderer.h"

namespace hv {

// The selfie's photograph from the window: one more frame drawn into its back buffer and read
// back, before the loop draws and shows the next one.
class DesktopBackendSet::WindowCapture : public ScreenCapture {
 public:
  WindowCapture(FrameRenderer& renderer, GlGraphicsDevice& device)
      : renderer_(renderer), device_(device) {}

 protected:
  std::unique_ptr<Texture> Render(const Camera* camera, int width, int height,
                                  std::string& error) override {
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr) {
      error = "nothing is running";
      return nullptr;
    }
    renderer_.Render(engine->scenes(), device_, camera);
    PixelImage image;
    if (!device_.ReadPixels(image, error)) return nullptr;
    return PictureOf(std::move(image), camera, width, height, error);
  }

 private:
  FrameRenderer& renderer_;
  GlGraphicsDevice& device_;
};

Status DesktopBackendSet::AlbumGallery::AddPicture(const std::string& path) {
  if (!album) album = std::make_unique<DesktopPhotoGallery>("");
  return album->AddPicture(path);
}

DesktopBackendSet::DesktopBackendSet(FrameRenderer& renderer, GlGraphicsDevice& device,
                                     std::ostream& out)
    : share_(out), capture_(std::make_unique<WindowCapture>(renderer, device)) {
  // Without a sound device the visit plays on, silent.
  if (std::string why; !speakers_.Open(why)) out << "[warning] No sound: " << why << "\n";
}

DesktopBackendSet::~DesktopBackendSet() = default;

void DesktopBackendSet::Choose(Backends& backends) {
  backends.sensors = &sensors_;
  // The headless output stays when there are no speakers: its voices still end on time.
  if (speakers_.open()) backends.audio = &speakers_;
  backends.cameras = &cameras_;
  backends.camera_frames = &cameras_;
  backends.permissions = &permissions_;
  backends.gallery = &gallery_;
  backends.share = &share_;
  backends.capture = capture_.get();
}

void DesktopBackendSet::SetAlbum(const std::string& title) {
  gallery_.album = std::make_unique<DesktopPhotoGallery>(title);
}

}  // namespace hv
