#include "platform/backends/web/web_canvas_renderer.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <cmath>

#include "platform/backends/gl/gl_graphics_device.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"

namespace hv {

WebCanvasRenderer::WebCanvasRenderer(const char* target) : target_(target) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 1;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_TRUE;
  // Screenshots of the page (and browser tests) read what was drawn last.
  attributes.preserveDrawingBuffer = EM_TRUE;
  context_ = emscripten_webgl_create_context(target_, &attributes);
  if (context_ <= 0) {
    error_ = "the browser gives no WebGL";
    return;
  }
  // GL calls act on the current context, so this comes before the device is built.
  emscripten_webgl_make_context_current(context_);
  FollowCanvasSize();
  auto device = std::make_unique<GlGraphicsDevice>();
  if (!device->ok()) {
    error_ = device->error();
    return;
  }
  device_ = std::move(device);
}

WebCanvasRenderer::~WebCanvasRenderer() {
  // The device goes first, while its context still exists; left to the member's own destruction,
  // it would go after the context.
  device_.reset();
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebCanvasRenderer::FollowCanvasSize() {
  double css_width = 0;
  double css_height = 0;
  emscripten_get_element_css_size(target_, &css_width, &css_height);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = std::max(1, static_cast<int>(std::lround(css_width * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(css_height * ratio)));
  int current_width = 0;
  int current_height = 0;
  emscripten_get_canvas_element_size(target_, &current_width, &current_height);
  if (current_width != width || current_height != height) {
    emscripten_set_canvas_element_size(target_, width, height);
  }
  // A zoom changes the ratio and the canvas's pixels together.
  if (Screen::pixel_width() != width || Screen::pixel_height() != height) {
    Screen::SetPixelSize(width, height, static_cast<float>(ratio));
  }
}

FrameStats WebCanvasRenderer::Draw(const SceneManager& scenes, AccessibilityTree* tree) {
  if (!device_) return {};
  emscripten_webgl_make_context_current(context_);
  return renderer_.Render(scenes, *device_, nullptr, tree);
}

bool WebCanvasRenderer::Capture(const SceneManager& scenes, PixelImage& out, std::string& error,
                                const Camera* camera) {
  if (!device_) {
    error = error_;
    return false;
  }
  emscripten_webgl_make_context_current(context_);
  renderer_.Render(scenes, *device_, camera);
  return device_->ReadPixels(out, error);
}

void WebCanvasRenderer::Finish() {
  if (!device_) return;
  emscripten_webgl_make_context_current(context_);
  // A browser's finish does not wait for the GPU process; reading a pixel back does.
  unsigned char pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

}  // namespace hv
