#pragma once

#include "platform/toolkit/frame_builder.h"
#include "platform/render/graphics_device.h"
#include "platform/render/texture_atlas.h"

namespace hv {

class SceneManager;

// Draws the loaded scenes on a graphics device, frame after frame, keeping the atlas of
// pictures and glyphs between frames so that each is packed and uploaded once.
class FrameRenderer {
 public:
  FrameStats Render(const SceneManager& scenes, GraphicsDevice& device);

  const TextureAtlas& atlas() const { return atlas_; }

 private:
  TextureAtlas atlas_;
};

}  // namespace hv
