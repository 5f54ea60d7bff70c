#include "platform/toolkit/frame_renderer.h"

namespace hv {

FrameStats FrameRenderer::Render(const SceneManager& scenes, GraphicsDevice& device,
                                 const SceneObject* subject) {
  FrameBuilder builder(atlas_);
  const RenderFrame frame = builder.Build(scenes, subject);
  return device.Draw(frame, atlas_);
}

}  // namespace hv
