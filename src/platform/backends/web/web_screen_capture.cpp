#include "platform/backends/web/web_screen_capture.h"

#include "platform/backends/web/web_canvas_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"

namespace hv {

std::unique_ptr<Texture> WebScreenCapture::Render(const Camera* camera, int width, int height,
                                                  std::string& error) {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) {
    error = "nothing is running";
    return nullptr;
  }
  PixelImage image;
  if (!canvas_.Capture(engine->scenes(), image, error, camera)) return nullptr;
  return PictureOf(std::move(image), camera, width, height, error);
}

}  // namespace hv
