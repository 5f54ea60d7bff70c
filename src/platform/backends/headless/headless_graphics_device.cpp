/*
 * Adds up one draw call per mesh in each view and one per interface batch, so views with 3 and 2
 * meshes plus 4 batches give 9.
 */
#include "platform/backends/headless/headless_graphics_device.h"

namespace hv {

FrameStats HeadlessGraphicsDevice::Draw(const RenderFrame& frame, const TextureAtlas&) {
  FrameStats stats;
  for (const RenderFrame::View& view : frame.views) {
    stats.draw_calls += static_cast<int>(view.meshes.size());
  }
  stats.draw_calls += static_cast<int>(frame.batches.size());
  return stats;
}

bool HeadlessGraphicsDevice::ReadPixels(PixelImage&, std::string& error) {
  error = "the headless renderer draws no pixels";
  return false;
}

}  // namespace hv
