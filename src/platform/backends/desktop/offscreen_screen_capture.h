#pragma once

#include <memory>

#include "platform/media/screen_capture.h"

namespace hv {

class OffscreenRenderer;

// Photographs the screen as the renderer draws it, offscreen through EGL, so headless runs
// take real pictures without a display. The renderer is opened at the first photograph.
class OffscreenScreenCapture : public ScreenCapture {
 public:
  OffscreenScreenCapture();
  ~OffscreenScreenCapture() override;

 protected:
  // Every view and the interface, as shown, of the part of the screen the camera draws; scaled
  // down to the target size, nearest pixel, where it is larger.
  std::unique_ptr<Texture> Render(const Camera* camera, int width, int height,
                                  std::string& error) override;

 private:
  std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace hv
