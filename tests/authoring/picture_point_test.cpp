#include <gtest/gtest.h>

#include <string>

#include "authoring/visit_app_fixture.h"
#include "platform/render/screen.h"
#include "platform/toolkit/rect_transform.h"

namespace hv::test {
namespace {

class PicturePointTest : public VisitAppTest {
 protected:
  // Where a button's centre is on the map picture, as fractions of it.
  Vector2 OnMap(const std::string& path) {
    const Rect map = RectOf("Main:Map/Area/Picture");
    const Vector2 c = RectOf(path).center();
    return {(c.x - map.x) / map.width, (c.y - map.y) / map.height};
  }
};

// Placed again only after a change: a screen that changes shape while the map is shown moves
// every button with the map, and frames without changes leave them there.
TEST_F(PicturePointTest, TheMapButtonsFollowTheMapWhenTheScreenChangesShape) {
  Screen::SetPixelSize(1080, 2340);
  StartDemo();
  WaitForSplash();
  Step(2);
  const std::string paths[] = {"Main:Map/Point 1", "Main:Map/Point 5"};
  Vector2 before[2];
  for (int i = 0; i < 2; ++i) before[i] = OnMap(paths[i]);
  const Rect map_before = RectOf("Main:Map/Area/Picture");

  Screen::SetPixelSize(2340, 1080);
  Step(2);
  const Rect map_after = RectOf("Main:Map/Area/Picture");
  ASSERT_NE(map_after.width, map_before.width);
  for (int i = 0; i < 2; ++i) {
    const Vector2 after = OnMap(paths[i]);
    EXPECT_NEAR(after.x, before[i].x, 1e-3) << paths[i];
    EXPECT_NEAR(after.y, before[i].y, 1e-3) << paths[i];
  }
  const Rect still = RectOf(paths[1]);
  Step(3);
  EXPECT_EQ(RectOf(paths[1]).center(), still.center());
}

}  // namespace
}  // namespace hv::test
