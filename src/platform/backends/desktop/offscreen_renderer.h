#pragma once

#include <memory>
#include <string>

#include "platform/backends/desktop/egl_offscreen_context.h"
#include "platform/render/graphics_device.h"
#include "platform/toolkit/frame_renderer.h"

namespace hv {

class GlGraphicsDevice;
class Camera;
class SceneManager;

// Draws the scenes as the screen shows them, at the screen's pixel size, without a window:
// screenshots of headless runs and the rendering benchmark. EGL is opened at the first draw.
class OffscreenRenderer {
 public:
  OffscreenRenderer();
  ~OffscreenRenderer();

  // Draws one frame and waits until it is drawn; false, with the reason, when there is no
  // OpenGL ES.
  bool Draw(const SceneManager& scenes, FrameStats& stats, std::string& error);
  // Draws one frame and reads its pixels back; with a `camera`, of what it shows
  // (FrameBuilder::Build).
  bool Capture(const SceneManager& scenes, PixelImage& out, std::string& error,
               const Camera* camera = nullptr);

 private:
  bool Prepare(std::string& error);

  EglOffscreenContext context_;
  std::unique_ptr<GlGraphicsDevice> device_;
  FrameRenderer renderer_;
};

}  // namespace hv
