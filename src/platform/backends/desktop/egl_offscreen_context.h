#pragma once

#include <string>

namespace hv {

// An OpenGL ES 2 context with no window: EGL on Mesa's surfaceless platform (software
// rendering with llvmpipe where there is no GPU), drawing into a framebuffer object of a set
// size. Nothing of EGL or GL is touched before Open, so a run that never draws needs neither.
class EglOffscreenContext {
 public:
  EglOffscreenContext() = default;
  ~EglOffscreenContext();
  EglOffscreenContext(const EglOffscreenContext&) = delete;
  EglOffscreenContext& operator=(const EglOffscreenContext&) = delete;

  // Makes the context current (again, when another was made current since) with a framebuffer of
  // `width` × `height` pixels bound; false, with the reason, when there is no usable EGL. Called
  // again, it resizes the framebuffer.
  bool Open(int width, int height, std::string& error);
  bool is_open() const { return context_ != nullptr; }
  // Makes this context current again, after another was; false when it is not open or EGL
  // refuses.
  bool MakeCurrent();

 private:
  void DeleteFramebuffer();

  void* display_ = nullptr;
  void* context_ = nullptr;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace hv
