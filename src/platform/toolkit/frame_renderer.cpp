#include "platform/toolkit/frame_renderer.h"

#include <algorithm>

#include "platform/render/screen.h"

namespace hv {
namespace {

// A bright ring inside a dark one, so that it shows on light and dark screens alike.
void AddFocusRing(RenderFrame& frame, Rect box, const TextureAtlas::Region& white) {
  const float sx = static_cast<float>(frame.width) / static_cast<float>(Screen::width());
  const float sy = static_cast<float>(frame.height) / static_cast<float>(Screen::height());
  const Rect r{box.x * sx, box.y * sy, box.width * sx, box.height * sy};
  const float thick = std::max(3.0f, 8 * sy);
  const float u = (white.u0 + white.u1) / 2, v = (white.v0 + white.v1) / 2;
  RenderFrame::Batch batch;
  batch.source = {white.page, nullptr};
  batch.first_vertex = static_cast<std::uint32_t>(frame.vertices.size());
  batch.first_index = static_cast<std::uint32_t>(frame.indices.size());
  auto quad = [&](float x0, float y0, float x1, float y1, std::uint8_t red, std::uint8_t green,
                  std::uint8_t blue) {
    const auto base = static_cast<std::uint16_t>(batch.vertex_count);
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
      frame.vertices.push_back({x, y, u, v, red, green, blue, 255});
    }
    frame.indices.insert(
        frame.indices.end(),
        {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2), base,
         static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
    batch.vertex_count += 4;
    batch.index_count += 6;
  };
  auto ring = [&](float inner, float outer, std::uint8_t red, std::uint8_t green,
                  std::uint8_t blue) {
    const float x0 = r.x - outer, x1 = r.x + r.width + outer;
    const float y0 = r.y - outer, y1 = r.y + r.height + outer;
    const float w = outer - inner;
    quad(x0, y0, x1, y0 + w, red, green, blue);  // bottom
    quad(x0, y1 - w, x1, y1, red, green, blue);  // top
    quad(x0, y0 + w, x0 + w, y1 - w, red, green, blue);
    quad(x1 - w, y0 + w, x1, y1 - w, red, green, blue);
  };
  ring(thick, 2 * thick, 0, 0, 0);
  ring(0, thick, 255, 212, 0);
  frame.batches.push_back(batch);
}

}  // namespace

FrameStats FrameRenderer::Render(const SceneManager& scenes, GraphicsDevice& device,
                                 const Camera* camera, AccessibilityTree* tree) {
  FrameBuilder builder(atlas_, tree);
  RenderFrame frame = builder.Build(scenes, camera);
  if (focus_ring_ && camera == nullptr) AddFocusRing(frame, *focus_ring_, atlas_.White());
  return device.Draw(frame, atlas_);
}

}  // namespace hv
