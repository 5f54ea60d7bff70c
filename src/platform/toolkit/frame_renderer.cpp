#include "platform/toolkit/frame_renderer.h"

namespace hv {

FrameStats FrameRenderer::Render(const SceneManager& scenes, GraphicsDevice& device,
                                 const Camera* camera) {
  FrameBuilder builder(atlas_);
  const RenderFrame frame = builder.Build(scenes, camera);
  return device.Draw(frame, atlas_);
}

}  // namespace hv
