/*
 * Starts the demo at three screen shapes and checks that the map and interest point screens still
 * fit. The fixture sets the pixel size before the demo starts and resets it after the app is torn
 * down, since that size is static state a later test would inherit. Both tests measure rectangles
 * in canvas units, with y growing upwards, and end with a sweep over the visible elements.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "authoring/visit_app_fixture.h"
#include "platform/render/sprite.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/render/screen.h"
#include "platform/toolkit/scroll_view.h"

namespace hv::test {
namespace {

// The demo laid out on a phone of 9:19.5, a 3:4 tablet and a landscape window.
class ScreenShapesTest : public VisitAppTest, public ::testing::WithParamInterface<Vector2> {
 protected:
  void SetUp() override {
    Screen::SetPixelSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    StartDemo();
    WaitForSplash();
    Step(2);
  }
  void TearDown() override {
    VisitAppTest::TearDown();
    Screen::Reset();
  }
  Rect RectOf(const std::string& path) {
    SceneObject* object = Find(path);
    // A path that finds nothing gives an empty rectangle, so a lost header fails the check for a
    // height of 200 instead of crashing here.
    return object ? object->GetComponent<RectTransform>()->screen_rect() : Rect{};
  }
  static bool InScrollView(const SceneObject& object) {
    // The walk starts at the parent, so a scroll view is itself still held to the screen and just
    // its contents are exempt.
    for (const SceneObject* o = object.parent(); o; o = o->parent()) {
      if (o->GetComponent<ScrollView>()) return true;
    }
    return false;
  }
  // Every visible element lies on the canvas, so none is cut off; what a scroll view holds may
  // reach past it, clipped.
  void ExpectAllOnScreen() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    ElementInspector inspector(scenes());
    for (const ElementInspector::ElementInfo& e : inspector.VisibleElements()) {
      // An element without a Graphic has nothing of its own to be cut off, so plain containers may
      // be larger than the canvas.
      if (!e.object->GetComponent<Graphic>() || InScrollView(*e.object)) continue;
      const Rect r = e.object->GetComponent<RectTransform>()->screen_rect();
      // Half a unit of slack absorbs rounding in the layout.
      EXPECT_GE(r.x, -0.5f) << e.path;
      EXPECT_GE(r.y, -0.5f) << e.path;
      EXPECT_LE(r.x + r.width, w + 0.5f) << e.path;
      EXPECT_LE(r.y + r.height, h + 0.5f) << e.path;
    }
  }
};

TEST_P(ScreenShapesTest, TheMapFitsBelowTheHeaderUndistortedWithItsButtonsOnTheirSpots) {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // The 1920 by 1080 window has to pass this too, so width() and height() are canvas units and not
  // the pixels given to SetPixelSize.
  ASSERT_GE(w, 1080);
  ASSERT_GE(h, 1920);
  const Rect strip = RectOf("Header:Header/Bar/Background");
  EXPECT_FLOAT_EQ(strip.y + strip.height, h) << "the header at the top";
  EXPECT_FLOAT_EQ(strip.width, w) << "across the whole width";
  EXPECT_FLOAT_EQ(strip.height, 200) << "at its authored height";

  const Rect map = RectOf("Main:Map/Area/Picture");
  const Sprite* sprite = Find("Main:Map/Area/Picture")->GetComponent<Image>()->sprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_NEAR(map.width / map.height, sprite->aspect_ratio(), 1e-3) << "not stretched";
  EXPECT_LE(map.y + map.height, strip.y + 0.5f) << "below the header";
  // A picture that keeps its proportions fills one direction and leaves a gap in the other, so
  // either the full width or the full height under the 200 unit header will do.
  EXPECT_TRUE(std::abs(map.width - w) < 1 || std::abs(map.height - (h - 200)) < 1)
      << "as large as fits";
  for (int point = 1; point <= 5; ++point) {
    const std::string path = "Main:Map/Point " + std::to_string(point);
    const Rect r = RectOf(path);
    EXPECT_TRUE(map.Contains(r.center())) << path;
    EXPECT_TRUE(CanBePressed(path)) << path;
  }
  ExpectAllOnScreen();
}

TEST_P(ScreenShapesTest, TheInterestPointScreenKeepsItsButtonsAlongTheBottom) {
  Tap("Main:Map/Point 1");
  Step(2);
  ASSERT_TRUE(Shown("InterestPoint"));
  for (const char* button : {"Introduction", "Document", "360", "Game"}) {
    const std::string path = std::string("InterestPoint:InterestPoint/Screen/") + button;
    const Rect r = RectOf(path);
    // y is the lower edge, so the row sits 30 units above the bottom at each shape.
    EXPECT_NEAR(r.y, 30, 0.5f) << path;
    EXPECT_TRUE(CanBePressed(path)) << path;
  }
  const float w = static_cast<float>(Screen::width());
  EXPECT_NEAR(RectOf("InterestPoint:InterestPoint/Screen/Introduction").x, 0, 40);
  const Rect game = RectOf("InterestPoint:InterestPoint/Screen/Game");
  EXPECT_NEAR(game.x + game.width, w, 40);
  ExpectAllOnScreen();
  Tap("InterestPoint:InterestPoint/Screen/Document");
  Step(2);
  ExpectAllOnScreen();
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         ::testing::Values(Vector2{1080, 2340}, Vector2{1536, 2048},
                                           Vector2{1920, 1080}),
                         [](const auto& info) {
                           // The casts matter: to_string of the float 1080 gives "1080.000000",
                           // and a test name may not hold a dot.
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace hv::test
