#pragma once

#include "platform/render/graphics_device.h"

namespace hv {

// Draws nothing: counts the calls a frame would take, so that batching is testable without a
// GPU. It has no pixels to read.
class HeadlessGraphicsDevice : public GraphicsDevice {
 public:
  FrameStats Draw(const RenderFrame& frame, const TextureAtlas& atlas) override;
  bool ReadPixels(PixelImage& out, std::string& error) override;
};

}  // namespace hv
