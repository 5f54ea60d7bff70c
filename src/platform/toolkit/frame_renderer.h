#pragma once

#include "platform/render/graphics_device.h"
#include "platform/render/texture_atlas.h"
#include "platform/toolkit/frame_builder.h"

namespace hv {

class Camera;
class SceneManager;

// Draws the loaded scenes on a graphics device, frame after frame, keeping the atlas of
// pictures and glyphs between frames so that each is packed and uploaded once.
class FrameRenderer {
 public:
  // With a `camera`, what it shows (FrameBuilder::Build).
  FrameStats Render(const SceneManager& scenes, GraphicsDevice& device,
                    const Camera* camera = nullptr);

  const TextureAtlas& atlas() const { return atlas_; }

 private:
  TextureAtlas atlas_;
};

}  // namespace hv
