/*
 * Checks scaled versions of the built-in shapes: their points and normals, and that the same shape
 * and scale give the same object again.
 */
#include "platform/render/mesh.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(MeshTest, AScaledShapeStretchesItsPointsAndKeepsItsNormalsAtRightAnglesToItsSurface) {
  const Vector3 scale{2, 0.5f, 1};
  const Mesh& ellipsoid = Mesh::Scaled(Mesh::Sphere(), scale);
  ASSERT_EQ(ellipsoid.vertices().size(), Mesh::Sphere().vertices().size());
  EXPECT_EQ(ellipsoid.indices(), Mesh::Sphere().indices());
  for (std::size_t i = 0; i < ellipsoid.vertices().size(); ++i) {
    const Mesh::Vertex& v = ellipsoid.vertices()[i];
    EXPECT_TRUE(v.position == Vector3::Scale(Mesh::Sphere().vertices()[i].position, scale));
    // The surface x²/a² + y²/b² + z²/c² = 1/4 has its normal along (x/a², y/b², z/c²).
    const Vector3 p = v.position;
    // The sphere point (0.3, 0.4, 0) moves to (0.6, 0.2, 0), whose gradient is (0.15, 0.8, 0)
    // before normalizing. Scaling the normal like the position would give the direction (1.2, 0.4,
    // 0), which is not at right angles to the surface.
    const Vector3 gradient =
        Vector3{p.x / (scale.x * scale.x), p.y / (scale.y * scale.y), p.z / (scale.z * scale.z)}
            .Normalized();
    EXPECT_NEAR(Vector3::Dot(v.normal, gradient), 1.0f, 1e-4f) << "vertex " << i;
  }
}

TEST(MeshTest, EachShapeAndScaleIsMadeOnce) {
  const Mesh& beam = Mesh::Scaled(Mesh::Cube(), {3, 0.2f, 0.3f});
  // Compares addresses, not contents.
  EXPECT_EQ(&beam, &Mesh::Scaled(Mesh::Cube(), {3, 0.2f, 0.3f}));
  EXPECT_NE(&beam, &Mesh::Scaled(Mesh::Cube(), {3, 0.2f, 0.4f}));
  EXPECT_NE(&beam, &Mesh::Scaled(Mesh::Quad(), {3, 0.2f, 0.3f}));
}

}  // namespace
}  // namespace hv
