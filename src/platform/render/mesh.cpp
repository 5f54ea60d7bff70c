/*
 * Generates the built-in shapes and stretched variants of them. Each shape is built on first use
 * and kept in a function static, so its address stays the same for the run. Scaled relies on this,
 * since it uses the address of the shape as part of its cache key.
 */
#include "platform/render/mesh.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace hv {

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint16_t> indices)
    : name_(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)) {}

const Mesh& Mesh::Sphere() {
  static const Mesh sphere = [] {
    constexpr int kRings = 32;
    constexpr int kSegments = 64;
    constexpr double kPi = 3.14159265358979323846;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    for (int r = 0; r <= kRings; ++r) {
      const double polar = kPi * r / kRings;  // 0 at the top
      // Runs one step past a full turn, so the seam's vertices are stored twice, with u = 0 and u
      // = 1; sharing them would squeeze the whole picture backwards into the last strip. This
      // makes 33 × 65 = 2145 vertices, well within 16-bit indices.
      for (int s = 0; s <= kSegments; ++s) {
        const double azimuth = 2 * kPi * s / kSegments;
        const Vector3 n{static_cast<float>(std::sin(polar) * std::sin(azimuth)),
                        static_cast<float>(std::cos(polar)),
                        static_cast<float>(-std::sin(polar) * std::cos(azimuth))};
        vertices.push_back({n * 0.5f, n,
                            {static_cast<float>(s) / kSegments, static_cast<float>(r) / kRings}});
      }
    }
    for (int r = 0; r < kRings; ++r) {
      for (int s = 0; s < kSegments; ++s) {
        // A row holds 65 vertices, so b lies directly below a. For r = 1 and s = 0, a is 65 and b
        // is 130, and the cell becomes the triangles 65, 130, 66 and 66, 130, 131.
        const auto a = static_cast<std::uint16_t>(r * (kSegments + 1) + s);
        const auto b = static_cast<std::uint16_t>(a + kSegments + 1);
        indices.insert(indices.end(), {a, b, static_cast<std::uint16_t>(a + 1),
                                       static_cast<std::uint16_t>(a + 1), b,
                                       static_cast<std::uint16_t>(b + 1)});
      }
    }
    return Mesh("Sphere", std::move(vertices), std::move(indices));
  }();
  return sphere;
}

const Mesh& Mesh::Cube() {
  static const Mesh cube = [] {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Faces share no vertices, because each corner needs a different normal on each of its three
    // faces: 24 vertices and 36 indices in all.
    for (const Vector3& n : normals) {
      // Two axes across the face.
      const Vector3 u = std::abs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{n.z, 0, -n.x};
      const Vector3 v = Vector3::Cross(n, u);
      const auto base = static_cast<std::uint16_t>(vertices.size());
      const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (const auto& c : corners) {
        vertices.push_back({(n + u * c[0] + v * c[1]) * 0.5f, n,
                            {(c[0] + 1) / 2, 1 - (c[1] + 1) / 2}});
      }
      indices.insert(indices.end(),
                     {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                      base, static_cast<std::uint16_t>(base + 2),
                      static_cast<std::uint16_t>(base + 3)});
    }
    return Mesh("Cube", std::move(vertices), std::move(indices));
  }();
  return cube;
}

const Mesh& Mesh::Quad() {
  static const Mesh quad("Quad",
                         {{{-0.5f, -0.5f, 0}, {0, 0, -1}, {0, 1}},
                          {{0.5f, -0.5f, 0}, {0, 0, -1}, {1, 1}},
                          {{0.5f, 0.5f, 0}, {0, 0, -1}, {1, 0}},
                          {{-0.5f, 0.5f, 0}, {0, 0, -1}, {0, 0}}},
                         {0, 1, 2, 0, 2, 3});
  return quad;
}

const Mesh& Mesh::Scaled(const Mesh& shape, Vector3 scale) {
  // The key holds only the shape's address, so a shape passed in must live for the rest of the
  // run; another mesh built later at the same address would get the old one's result.
  static std::map<std::tuple<const Mesh*, float, float, float>, std::unique_ptr<Mesh>> made;
  // Inserts an empty pointer for a new key, which the block below then fills.
  std::unique_ptr<Mesh>& mesh = made[{&shape, scale.x, scale.y, scale.z}];
  if (!mesh) {
    std::vector<Vertex> vertices = shape.vertices();
    for (Vertex& vertex : vertices) {
      vertex.position = Vector3::Scale(vertex.position, scale);
      // Normals take the inverse scale, so that they stay at right angles to stretched faces.
      const Vector3 n = vertex.normal;
      // With a scale of (2, 1, 1), the normal (0.707, 0.707, 0) becomes (0.354, 0.707, 0), then
      // (0.447, 0.894, 0) at unit length: it leans away from the stretched axis. A zero scale
      // drops the component instead of dividing by zero.
      vertex.normal = Vector3{scale.x != 0 ? n.x / scale.x : 0, scale.y != 0 ? n.y / scale.y : 0,
                              scale.z != 0 ? n.z / scale.z : 0}
                          .Normalized();
    }
    mesh = std::make_unique<Mesh>(shape.name() + " " + scale.ToString(),
                                  std::move(vertices), shape.indices());
  }
  return *mesh;
}

}  // namespace hv
