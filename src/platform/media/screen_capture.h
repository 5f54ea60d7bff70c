#pragma once

#include <memory>
#include <string>

#include "platform/core/event.h"
#include "platform/render/graphics_device.h"
#include "platform/render/texture.h"

namespace hv {

class Camera;

// Photographs what a camera shows.
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;

  // Raised within CaptureCamera with the picture, before its file is written. The picture is
  // released when the capture returns: a handler that keeps it takes a copy.
  Event<const Texture&>& OnScreenshotTaken() { return screenshot_taken_; }

  // Renders what `camera` shows (the part of the screen it draws, its viewport), at most
  // width × height pixels and keeping its shape, reports the picture through
  // OnScreenshotTaken, then writes it as a JPEG file at `path` in the data folder, replacing
  // any earlier one at once and wholly. A failure is logged and returns false; a picture that
  // could not be rendered is not reported.
  bool CaptureCamera(const Camera* camera, int width, int height, const std::string& path);

  // The installed capture; until the composition root installs one, a capture that has no
  // renderer and so fails. Not owned.
  static ScreenCapture* Current();
  static void Install(ScreenCapture* capture);

 protected:
  // The part of a drawn screen that `camera` draws (all of it without a camera), scaled down
  // by the nearest pixel where it is larger than width × height, keeping its shape; nullptr,
  // with the reason, for an image without pixels or a camera that draws none of it.
  static std::unique_ptr<Texture> PictureOf(PixelImage image, const Camera* camera, int width,
                                            int height, std::string& error);

  // The picture, or nullptr with the reason in `error`.
  virtual std::unique_ptr<Texture> Render(const Camera* camera, int width, int height,
                                          std::string& error) = 0;

 private:
  Event<const Texture&> screenshot_taken_;
};

}  // namespace hv
