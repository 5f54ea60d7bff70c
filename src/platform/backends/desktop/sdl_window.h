#pragma once

#include <string>

struct SDL_Window;

namespace hv {

// A resizable desktop window with an OpenGL ES 2 context, through SDL2 (EGL on X11, so that a
// virtual X server with Mesa's software renderer serves too). Made and used on the main thread.
class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens the window at `width` × `height` points with its context current; false, with the
  // reason, when there is no display or no OpenGL ES 2.
  bool Open(const std::string& title, int width, int height, std::string& error);

  // The size in points, as mouse positions are given, and in pixels, as drawing is done.
  void Size(int& width, int& height) const;
  void DrawableSize(int& width, int& height) const;
  void Present();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool video_ = false;
};

}  // namespace hv
