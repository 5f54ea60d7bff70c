#pragma once

#include <optional>

#include "platform/core/rect.h"
#include "platform/render/graphics_device.h"
#include "platform/render/texture_atlas.h"
#include "platform/toolkit/frame_builder.h"

namespace hv {

class AccessibilityTree;
class Camera;
class SceneManager;

// Draws the loaded scenes on a graphics device, frame after frame, keeping the atlas of
// pictures and glyphs between frames so that each is packed and uploaded once.
class FrameRenderer {
 public:
  // With a `camera`, what it shows (FrameBuilder::Build). A stale `tree` is walked along.
  FrameStats Render(const SceneManager& scenes, GraphicsDevice& device,
                    const Camera* camera = nullptr, AccessibilityTree* tree = nullptr);

  // The keyboard's focus ring, drawn over everything around `box` (canvas units); none when
  // empty. Not in what a camera shows.
  void SetFocusRing(std::optional<Rect> box) { focus_ring_ = box; }

  const TextureAtlas& atlas() const { return atlas_; }

 private:
  TextureAtlas atlas_;
  std::optional<Rect> focus_ring_;
};

}  // namespace hv
