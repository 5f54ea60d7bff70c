#pragma once

#include "platform/media/screen_capture.h"

namespace hv {

class WebCanvasRenderer;

// Photographs the screen as the page's canvas shows it.
class WebScreenCapture : public ScreenCapture {
 public:
  explicit WebScreenCapture(WebCanvasRenderer& canvas) : canvas_(canvas) {}

 protected:
  std::unique_ptr<Texture> Render(const Camera* camera, int width, int height,
                                  std::string& error) override;

 private:
  WebCanvasRenderer& canvas_;
};

}  // namespace hv
