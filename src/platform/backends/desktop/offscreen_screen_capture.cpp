#include "platform/backends/desktop/offscreen_screen_capture.h"

#include "platform/backends/desktop/offscreen_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"

namespace hv {

OffscreenScreenCapture::OffscreenScreenCapture() = default;
OffscreenScreenCapture::~OffscreenScreenCapture() = default;

std::unique_ptr<Texture> OffscreenScreenCapture::Render(const Camera*, int width, int height,
                                                        std::string& error) {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) {
    error = "nothing is running";
    return nullptr;
  }
  if (!renderer_) renderer_ = std::make_unique<OffscreenRenderer>();
  PixelImage image;
  if (!renderer_->Capture(engine->scenes(), image, error)) return nullptr;
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    error = "the renderer gave no picture";
    return nullptr;
  }
  if (image.width == width && image.height == height) {
    return std::make_unique<Texture>("Screenshot", width, height, std::move(image.rgba));
  }
  std::vector<std::uint8_t> scaled(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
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

}  // namespace hv
