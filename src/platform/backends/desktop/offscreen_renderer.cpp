#include "platform/backends/desktop/offscreen_renderer.h"

#include "platform/backends/gl/gl_graphics_device.h"
#include "platform/render/screen.h"

namespace hv {

OffscreenRenderer::OffscreenRenderer() = default;

// The device's GL objects go before the context that holds them, deleted in that context
// rather than in whichever another renderer left current.
OffscreenRenderer::~OffscreenRenderer() {
  if (!device_) return;
  // Without its context the names mean nothing: deleting them would hit another's objects.
  if (!context_.MakeCurrent()) {
    (void)device_.release();
    return;
  }
  device_.reset();
}

bool OffscreenRenderer::Prepare(std::string& error) {
  // Runs for each draw, so a changed screen size resizes the framebuffer.
  if (!context_.Open(Screen::pixel_width(), Screen::pixel_height(), error)) return false;
  if (!device_) {
    device_ = std::make_unique<GlGraphicsDevice>();
    if (!device_->ok()) {
      error = device_->error();
      // Dropped so that the next call tries again.
      device_.reset();
      return false;
    }
  }
  return true;
}

bool OffscreenRenderer::Draw(const SceneManager& scenes, FrameStats& stats, std::string& error) {
  if (!Prepare(error)) return false;
  stats = renderer_.Render(scenes, *device_);
  device_->Finish();
  return true;
}

bool OffscreenRenderer::Capture(const SceneManager& scenes, PixelImage& out, std::string& error,
                                const Camera* camera) {
  if (!Prepare(error)) return false;
  renderer_.Render(scenes, *device_, camera);
  device_->Finish();
  return device_->ReadPixels(out, error);
}

}  // namespace hv
