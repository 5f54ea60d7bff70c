#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/vector2.h"
#include "platform/core/vector3.h"

namespace hv {

// Triangles to draw with a material: positions, normals and texture coordinates (v = 0 at the
// top row of the picture), indexed in 16 bits as OpenGL ES 2 and WebGL 1 draw them.
class Mesh {
 public:
  struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
  };

  Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint16_t> indices);

  const std::string& name() const { return name_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint16_t>& indices() const { return indices_; }

  // Built-in shapes of unit size centred on the origin. The sphere's texture wraps once around
  // it as an equirectangular panorama: the picture's middle faces +Z, its left and right edges
  // -Z, its middle row is the equator; seen from inside (a negative scale on X), the picture
  // reads the right way round.
  static const Mesh& Sphere();
  static const Mesh& Cube();
  // A square in the XY plane facing -Z.
  static const Mesh& Quad();
  // `shape` stretched along its axes by `scale`, its normals kept at right angles to its
  // faces: a beam of a cube, a card of a quad. Made once for each shape and scale, kept for
  // the run.
  static const Mesh& Scaled(const Mesh& shape, Vector3 scale);

 private:
  std::string name_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
};

}  // namespace hv
