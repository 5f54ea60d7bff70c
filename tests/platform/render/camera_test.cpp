#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/mathf.h"
#include "platform/core/scene_object.h"
#include "platform/render/screen.h"
#include "support/world_test.h"

namespace hv {
namespace {

constexpr float kTol = 1e-4f;

void ExpectVec(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol) << actual.ToString() << " vs " << expected.ToString();
  EXPECT_NEAR(actual.y, expected.y, kTol) << actual.ToString() << " vs " << expected.ToString();
  EXPECT_NEAR(actual.z, expected.z, kTol) << actual.ToString() << " vs " << expected.ToString();
}

class CameraTest : public test::WorldTest {
 protected:
  ~CameraTest() override { Screen::Reset(); }

  // A camera on a root object, at `position` and turned by `rotation`.
  Camera* AddCamera(const std::string& name, Vector3 position = {},
                    Quaternion rotation = Quaternion::Identity(), bool main = false) {
    Register(name, [&](Scene& s) {
      SceneObject* o = s.CreateRoot(name);
      o->transform().SetPosition(position);
      o->transform().SetRotation(rotation);
      camera_ = o->AddComponent<Camera>();
      camera_->SetMainCamera(main);
    });
    Load(name);
    return camera_;
  }
  Camera* camera_ = nullptr;
};

TEST_F(CameraTest, PlacementFollowsItsObject) {
  Quaternion turn = Quaternion::Euler(0, 90, 0);
  Camera* c = AddCamera("View", {1, 2, 3}, turn);
  ExpectVec(c->position(), {1, 2, 3});
  EXPECT_TRUE(Quaternion::SameRotation(c->rotation(), turn));
  ExpectVec(c->forward(), Vector3::Right());
}

struct RayCase {
  const char* name;
  Vector2 point;  // fraction of the screen, from the bottom left
  Vector3 expected_direction;
};

TEST_F(CameraTest, RayThroughScreenPointSpansTheFieldOfView) {
  // 90 degrees vertically on a 2:1 landscape screen: the edges are at tan 45 = 1 up and
  // 2 across, one unit ahead.
  Screen::SetSize(2000, 1000);
  Camera* c = AddCamera("View", {0, 1, 0});
  c->SetFieldOfView(90);
  c->SetNearClipPlane(0.5f);
  const RayCase cases[] = {
      {"centre", {0.5f, 0.5f}, Vector3::Forward()},
      {"top middle", {0.5f, 1}, Vector3{0, 1, 1}.Normalized()},
      {"bottom middle", {0.5f, 0}, Vector3{0, -1, 1}.Normalized()},
      {"right middle", {1, 0.5f}, Vector3{2, 0, 1}.Normalized()},
      {"bottom left", {0, 0}, Vector3{-2, -1, 1}.Normalized()},
  };
  for (const RayCase& rc : cases) {
    SCOPED_TRACE(rc.name);
    Ray ray = c->ScreenPointToRay({rc.point.x * 2000, rc.point.y * 1000});
    ExpectVec(ray.direction, rc.expected_direction);
    // The ray starts on the near plane, half a unit ahead of the camera.
    EXPECT_NEAR(Vector3::Dot(ray.origin - c->position(), c->forward()), 0.5f, kTol);
    ExpectVec(Vector3::Cross(ray.origin - c->position(), ray.direction), Vector3::Zero());
  }
}

TEST_F(CameraTest, RayTurnsWithTheCamera) {
  Camera* c = AddCamera("View", {5, 0, 0}, Quaternion::Euler(0, -90, 0));
  c->SetFieldOfView(60);
  Ray centre = c->ScreenPointToRay(Screen::size() * 0.5f);
  ExpectVec(centre.direction, Vector3::Left());
  ExpectVec(centre.origin, {5 - 0.3f, 0, 0});
  Ray top = c->ScreenPointToRay({Screen::size().x * 0.5f, Screen::size().y});
  EXPECT_NEAR(Vector3::Angle(top.direction, Vector3::Left()), 30, 1e-3f);
  EXPECT_GT(top.direction.y, 0);
}

struct ProjectionCase {
  const char* name;
  Vector3 point;     // in the camera's own frame
  Vector2 expected;  // fraction of the screen, from the bottom left
  float depth;
};

TEST_F(CameraTest, WorldPointsProjectOntoTheScreenWithTheirDepth) {
  // As above: 90 degrees vertically on a 2:1 screen, so the edges one unit ahead are 1 up and
  // 2 across. The camera is moved and turned so that its own frame is not the world's.
  Screen::SetSize(2000, 1000);
  const Vector3 at{3, -1, 2};
  const Quaternion turn = Quaternion::Euler(20, 130, 10);
  Camera* c = AddCamera("View", at, turn);
  c->SetFieldOfView(90);
  const ProjectionCase cases[] = {
      {"on the axis, near", {0, 0, 0.5f}, {0.5f, 0.5f}, 0.5f},
      {"on the axis, far", {0, 0, 40}, {0.5f, 0.5f}, 40},
      {"top edge", {0, 3, 3}, {0.5f, 1}, 3},
      {"right edge", {4, 0, 2}, {1, 0.5f}, 2},
      {"bottom left corner", {-2, -1, 1}, {0, 0}, 1},
      {"beyond the left edge", {-4, 0, 1}, {-0.5f, 0.5f}, 1},
      // Behind the camera the projection is mirrored through the centre; only the sign of
      // the depth tells it apart from the point in front.
      {"behind, on the axis", {0, 0, -2}, {0.5f, 0.5f}, -2},
      {"behind, up and right", {1, 1, -1}, {0.25f, 0}, -1},
  };
  for (const ProjectionCase& pc : cases) {
    SCOPED_TRACE(pc.name);
    Vector3 screen = c->WorldToScreenPoint(at + turn * pc.point);
    EXPECT_NEAR(screen.x, pc.expected.x * 2000, 1e-2f);
    EXPECT_NEAR(screen.y, pc.expected.y * 1000, 1e-2f);
    EXPECT_NEAR(screen.z, pc.depth, kTol);
  }

  // A point in the camera's own plane is not in front, and its projection stays finite. (Unturned,
  // so that rounding cannot move it off the plane.)
  c->scene_object().transform().SetRotation(Quaternion::Identity());
  Vector3 beside = c->WorldToScreenPoint(at + Vector3{1, 0, 0});
  EXPECT_FALSE(beside.z > 0);
  EXPECT_TRUE(std::isfinite(beside.x) && std::isfinite(beside.y));
  EXPECT_GT(beside.x, 2000);
}

TEST_F(CameraTest, ProjectingAPointOfAScreenRayGivesItsScreenPointBack) {
  Camera* c = AddCamera("View", {-2, 5, 1}, Quaternion::Euler(-35, 250, 5));
  c->SetFieldOfView(70);
  const Vector2 points[] = {{540, 960}, {0, 0}, {1080, 1920}, {100, 1700}, {-300, 2500}};
  for (Vector2 point : points) {
    for (float distance : {0.0f, 1.0f, 25.0f}) {
      SCOPED_TRACE(point.ToString() + " at " + std::to_string(distance));
      Ray ray = c->ScreenPointToRay(point);
      Vector3 screen = c->WorldToScreenPoint(ray.GetPoint(distance));
      EXPECT_NEAR(screen.x, point.x, 1e-2f);
      EXPECT_NEAR(screen.y, point.y, 1e-2f);
      EXPECT_GT(screen.z, 0);
    }
  }
}

TEST_F(CameraTest, FieldOfViewAndNearPlaneRejectUnusableValues) {
  Camera* c = AddCamera("View");
  c->SetFieldOfView(400);
  EXPECT_LT(c->field_of_view(), 180);
  c->SetFieldOfView(NAN);
  EXPECT_LT(c->field_of_view(), 180);
  c->SetNearClipPlane(0);
  EXPECT_FLOAT_EQ(c->near_clip_plane(), 0.3f);
  c->SetNearClipPlane(-1);
  EXPECT_FLOAT_EQ(c->near_clip_plane(), 0.3f);
}

TEST_F(CameraTest, MainIsTheFirstActiveCameraMarkedMain) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* other = AddCamera("Other");
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* first = AddCamera("First", {}, Quaternion::Identity(), true);
  Camera* second = AddCamera("Second", {}, Quaternion::Identity(), true);
  EXPECT_EQ(Camera::Main(), first);

  first->scene_object().SetActive(false);
  EXPECT_EQ(Camera::Main(), second);
  second->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  other->SetMainCamera(true);
  EXPECT_EQ(Camera::Main(), other);
  other->scene_object().Destroy();
  EXPECT_EQ(Camera::Main(), nullptr);
  first->scene_object().SetActive(true);
  EXPECT_EQ(Camera::Main(), first);
}

TEST_F(CameraTest, ViewsNarrowerThanTheReferenceScreenKeepItsWidthInView) {
  // What the right edge of a 9:16 view shows, and what its top edge shows.
  Camera* c = AddCamera("View");
  c->SetFieldOfView(60);
  const float half = std::tan(Mathf::Radians(30));
  const Vector3 right_edge{half * 9 / 16, 0, 1};
  const Vector3 top_edge{0, half, 1};
  struct Shape { const char* name; int width, height; bool right_at_edge, top_at_edge; };
  const Shape shapes[] = {
      {"9:16 itself", 1080, 1920, true, true},
      {"wider, 3:4: the height rules", 1440, 1920, false, true},
      {"narrower, 9:19.5: the width rules", 1080, 2340, true, false},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    Screen::SetSize(shape.width, shape.height);
    const Vector3 right = c->WorldToScreenPoint(right_edge);
    const Vector3 top = c->WorldToScreenPoint(top_edge);
    EXPECT_EQ(std::abs(right.x - static_cast<float>(Screen::width())) < 0.5f, shape.right_at_edge)
        << right.x << " of " << Screen::width();
    EXPECT_EQ(std::abs(top.y - static_cast<float>(Screen::height())) < 0.5f, shape.top_at_edge)
        << top.y << " of " << Screen::height();
    // Taps go through the same view.
    const Ray ray = c->ScreenPointToRay({right.x, right.y});
    ExpectVec(ray.direction, right_edge.Normalized());
  }
}

}  // namespace
}  // namespace hv
