#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vector3.h"
#include "platform/render/matrix4x4.h"

namespace hv {

class Mesh;
class Texture;

// One frame to draw, as the frame builder made it from the scenes: the interface in screen
// pixels, with each camera's 3D view drawn in its scene's place among the interface roots (over
// the screens of scenes drawn before it, under those drawn after). Pointers are valid while the
// scenes are not changed.
struct RenderFrame {
  // A textured, coloured quad corner in pixels from the bottom left. A quad may be a rounded
  // rectangle (a disc when the radius is half its side) or only its ring: the corner's place
  // from the shape's centre and the shape's half size let each pixel find its own cover.
  struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float shape_x = 0, shape_y = 0;  // from the shape's centre, before any turn
    float half_width = 0, half_height = 0;
    float radius = -1;  // of the corners; negative: the whole quad, a plain one
    float ring = 0;     // above 0: only a band this wide inside the edge
  };
  // Where a batch's pixels come from: an atlas page, or a picture drawn from its own texture.
  struct Source {
    int atlas_page = -1;
    const Texture* texture = nullptr;
    bool operator==(const Source&) const = default;
  };
  // Quads drawn in one call; indices count from first_vertex.
  struct Batch {
    Source source;
    std::uint32_t first_vertex = 0;
    std::uint32_t vertex_count = 0;
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
  };
  struct MeshDraw {
    const Mesh* mesh = nullptr;
    Matrix4x4 model;
    Color color = Color::White();
    const Texture* texture = nullptr;  // nullptr: the colour alone
    float metallic = 0;
    bool lit = true;
  };
  struct View {
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 eye;
    Color background = Color::Black();
    std::vector<MeshDraw> meshes;
    // Where it is drawn, in pixels from the bottom left.
    int x = 0, y = 0, width = 0, height = 0;
    // How many interface batches are drawn before this view.
    std::size_t first_batch = 0;
  };

  int width = 0;  // pixels
  int height = 0;
  Color clear = Color::Black();
  std::vector<View> views;
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  std::vector<Batch> batches;
};

}  // namespace hv
