#pragma once

#include <emscripten/html5_webgl.h>

#include <memory>
#include <string>

#include "platform/render/graphics_device.h"
#include "platform/toolkit/frame_renderer.h"

namespace hv {

class GlGraphicsDevice;
class SceneManager;

// Draws the visit into the page's canvas with WebGL 1, through the same OpenGL ES 2 renderer
// as the desktop. The canvas's drawing buffer follows its size on the page times the device's
// pixel ratio, and the screen follows the canvas, so the interface is laid out for the phone it
// is on and drawn sharp.
class WebCanvasRenderer {
 public:
  // `target` is the canvas's selector ("#screen").
  explicit WebCanvasRenderer(const char* target);
  ~WebCanvasRenderer();
  WebCanvasRenderer(const WebCanvasRenderer&) = delete;
  WebCanvasRenderer& operator=(const WebCanvasRenderer&) = delete;

  // False, with the reason, when the browser gives no WebGL.
  bool ok() const { return device_ != nullptr; }
  const std::string& error() const { return error_; }

  // Brings the screen's size in line with the canvas; called before a frame is laid out.
  void FollowCanvasSize();
  // Draws the loaded scenes; a stale accessibility `tree` is walked along (FrameBuilder).
  FrameStats Draw(const SceneManager& scenes, AccessibilityTree* tree = nullptr);
  // Waits until what was drawn is on the canvas.
  void Finish();
  // Draws the scenes (with a `camera`, what it shows: FrameBuilder::Build) and reads the canvas
  // back; the next frame draws over it.
  bool Capture(const SceneManager& scenes, PixelImage& out, std::string& error,
               const Camera* camera = nullptr);

 private:
  const char* target_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  std::unique_ptr<GlGraphicsDevice> device_;
  FrameRenderer renderer_;
  std::string error_;
};

}  // namespace hv
