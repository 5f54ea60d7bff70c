#include "platform/backends/desktop/offscreen_screen_capture.h"

#include "platform/backends/desktop/offscreen_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"

namespace hv {

OffscreenScreenCapture::OffscreenScreenCapture() = default;
OffscreenScreenCapture::~OffscreenScreenCapture() = default;

std::unique_ptr<Texture> OffscreenScreenCapture::Render(const Camera* camera, int width, int height,
                                                        std::string& error) {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) {
    error = "nothing is running";
    return nullptr;
  }
  if (!renderer_) renderer_ = std::make_unique<OffscreenRenderer>();
  PixelImage image;
  if (!renderer_->Capture(engine->scenes(), image, error, camera)) return nullptr;
  return PictureOf(std::move(image), camera, width, height, error);
}

}  // namespace hv
