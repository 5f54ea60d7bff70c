#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/render_frame.h"

namespace hv {

class TextureAtlas;

// What drawing a frame cost.
struct FrameStats {
  int draw_calls = 0;
  int texture_uploads = 0;  // pictures and atlas pages sent to the device this frame
};

// An RGBA picture, four bytes a pixel, top row first.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Draws frames made by the frame builder. The OpenGL ES 2 device draws into whatever surface
// its context has (a window, or an offscreen buffer for screenshots); the headless one only
// counts what a frame would cost.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  // Draws `frame`, taking the atlas pages it refers to from `atlas`.
  virtual FrameStats Draw(const RenderFrame& frame, const TextureAtlas& atlas) = 0;
  // Returns once the device has carried out everything drawn so far.
  virtual void Finish() {}
  // The pixels of the last frame drawn; false, with the reason, when there are none.
  virtual bool ReadPixels(PixelImage& out, std::string& error) = 0;
};

}  // namespace hv
