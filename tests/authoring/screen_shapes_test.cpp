#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "authoring/bundle/picture_point.h"
#include "authoring/map_swipe.h"
#include "authoring/visit_app_fixture.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/toolkit/aspect_ratio_fitter.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"

namespace hv::test {
namespace {

// The demo laid out on phones of 9:19.5 and 9:21, a 3:4 tablet, a landscape window and a phone held
// sideways.
class ScreenShapesTest : public VisitAppTest, public ::testing::WithParamInterface<Vector2> {
 protected:
  void SetUp() override {
    Screen::SetPixelSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    StartDemo();
    WaitForSplash();
    Step(2);
  }
  static bool InScrollView(const SceneObject& object) {
    for (const SceneObject* o = object.parent(); o; o = o->parent()) {
      // A view that is its own viewport hides nothing.
      const auto* scroll = o->GetComponent<ScrollView>();
      if (scroll && scroll->viewport() != scroll->content()) return true;
    }
    return false;
  }
  static bool Covers(const SceneObject& object) {
    const auto* fitter = object.GetComponent<AspectRatioFitter>();
    return fitter && fitter->mode() == AspectRatioFitter::AspectMode::kEnvelopeParent;
  }
  // Scrolls the map, as a finger would, until the button is in view.
  void ShowOnMap(const std::string& path) {
    SwipeIntoView(*Find(path), [this](const Swipe& s) { Drag(s.from, s.to, 5); });
  }
  static bool Landscape() { return Screen::width() > Screen::height(); }
  // The column the screens are laid out in: on a portrait canvas the whole of it up to a 3:4
  // width, on a landscape one the whole canvas.
  static Rect Column() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float column = Landscape() ? w : std::min(w, std::floor(h * 0.75f));
    return {(w - column) / 2, 0, column, h};
  }
  // Every visible element lies on the canvas, so none is cut off; what a scroll view holds may
  // reach past it, clipped, and a picture that covers its area is cropped by the screen.
  void ExpectAllOnScreen() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    ElementInspector inspector(scenes());
    for (const ElementInspector::ElementInfo& e : inspector.VisibleElements()) {
      if (!e.object->GetComponent<Graphic>() || InScrollView(*e.object) || Covers(*e.object)) {
        continue;
      }
      const Rect r = e.object->GetComponent<RectTransform>()->screen_rect();
      EXPECT_GE(r.x, -0.5f) << e.path;
      EXPECT_GE(r.y, -0.5f) << e.path;
      EXPECT_LE(r.x + r.width, w + 0.5f) << e.path;
      EXPECT_LE(r.y + r.height, h + 0.5f) << e.path;
    }
  }
};

TEST_P(ScreenShapesTest, TheMapLiesBelowTheHeaderUndistortedWithItsButtonsOnIt) {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  ASSERT_GE(w, Landscape() ? 1920 : 1080);
  ASSERT_GE(h, Landscape() ? 1080 : 1920);
  const Rect column = Column();
  const Rect backdrop = RectOf("Main:Backdrop/Colour");
  EXPECT_TRUE(backdrop.x <= 0 && backdrop.y <= 0 && backdrop.x + backdrop.width >= w &&
              backdrop.y + backdrop.height >= h)
      << "the visit's colour behind everything, over the whole screen";
  const Rect strip = RectOf("Header:Header/Bar/Background");
  EXPECT_FLOAT_EQ(strip.y + strip.height, h) << "the header at the top";
  EXPECT_FLOAT_EQ(strip.x, column.x) << "across the column";
  EXPECT_FLOAT_EQ(strip.width, column.width) << "across the column";
  EXPECT_FLOAT_EQ(strip.height, 200) << "at its authored height";

  const Rect area = RectOf("Main:Map/Area");
  EXPECT_FLOAT_EQ(area.x, column.x);
  EXPECT_FLOAT_EQ(area.width, column.width);
  EXPECT_FLOAT_EQ(area.y + area.height, strip.y) << "right below the header";
  const Rect map = RectOf("Main:Map/Area/Picture");
  const Sprite* sprite = Find("Main:Map/Area/Picture")->GetComponent<Image>()->sprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_NEAR(map.width / map.height, sprite->aspect_ratio(), 1e-3) << "not stretched";
  if (Landscape()) {
    // A portrait map shown whole would be too small for its buttons: it covers the width, below
    // the header and past the bottom, and scrolls.
    EXPECT_NEAR(map.x, area.x, 0.5f);
    EXPECT_NEAR(map.width, area.width, 0.5f);
    EXPECT_TRUE(map.y <= area.y + 0.5f && map.y + map.height >= area.y + area.height - 0.5f)
        << "no band above or below it";
    std::vector<Rect> on_picture;
    for (int point = 1; point <= 12; ++point) {
      const std::string path = "Main:Map/Point " + std::to_string(point);
      const Vector2 spot = Find(path)->GetComponent<PicturePoint>()->point();
      ShowOnMap(path);
      const Rect r = RectOf(path);
      EXPECT_TRUE(r.x >= area.x - 0.5f && r.y >= area.y - 0.5f &&
                  r.x + r.width <= area.x + area.width + 0.5f &&
                  r.y + r.height <= area.y + area.height + 0.5f)
          << path << " brought whole into view";
      EXPECT_TRUE(CanBePressed(path)) << path;
      // On its spot of the picture, never held at the edge of what shows.
      const Rect now = RectOf("Main:Map/Area/Picture");
      EXPECT_NEAR((r.center().x - now.x) / now.width, spot.x, 1e-3) << path;
      EXPECT_NEAR((r.center().y - now.y) / now.height, spot.y, 1e-3) << path;
      on_picture.push_back({r.x - now.x, r.y - now.y, r.width, r.height});
    }
    // As far apart on the picture as upright, on a larger picture: no two overlap.
    for (std::size_t i = 0; i < on_picture.size(); ++i) {
      for (std::size_t j = i + 1; j < on_picture.size(); ++j) {
        const Rect a = on_picture[i], b = on_picture[j];
        EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                     b.y < a.y + a.height)
            << "Point " << i + 1 << " and Point " << j + 1 << " overlap";
      }
    }
  } else {
    EXPECT_TRUE(map.x <= area.x + 0.5f && map.y <= area.y + 0.5f &&
                map.x + map.width >= area.x + area.width - 0.5f &&
                map.y + map.height >= area.y + area.height - 0.5f)
        << "no band beside or below it";
    EXPECT_TRUE(std::abs(map.width - area.width) < 1 || std::abs(map.height - area.height) < 1)
        << "cropped on one axis only";
    EXPECT_NEAR(map.x + map.width / 2, area.x + area.width / 2, 0.5f) << "around its centre";
    EXPECT_NEAR(map.y + map.height / 2, area.y + area.height / 2, 0.5f) << "around its centre";
    for (int point = 1; point <= 12; ++point) {
      const std::string path = "Main:Map/Point " + std::to_string(point);
      const Rect r = RectOf(path);
      EXPECT_TRUE(r.x >= area.x - 0.5f && r.y >= area.y - 0.5f &&
                  r.x + r.width <= area.x + area.width + 0.5f &&
                  r.y + r.height <= area.y + area.height + 0.5f)
          << path << " whole on the map, where the crop took its spot away";
      EXPECT_TRUE(CanBePressed(path)) << path;
    }
  }
  ExpectAllOnScreen();
}

TEST_P(ScreenShapesTest, TheInterestPointScreenKeepsItsButtonsAlongTheBottomOrDownTheSide) {
  ShowOnMap("Main:Map/Point 1");
  Tap("Main:Map/Point 1");
  Step(2);
  ASSERT_TRUE(Shown("InterestPoint"));
  const Rect column = Column();
  float last_top = static_cast<float>(Screen::height());
  for (const char* button : {"Introduction", "Document", "360", "Game"}) {
    const std::string path = std::string("InterestPoint:InterestPoint/Screen/") + button;
    const Rect r = RectOf(path);
    if (Landscape()) {
      // Down the right side, in order from the top, below the header.
      EXPECT_NEAR(r.x + r.width, column.x + column.width, 40) << path;
      EXPECT_LE(r.y + r.height, last_top - 0.5f) << path;
      last_top = r.y;
    } else {
      EXPECT_NEAR(r.y, 30, 0.5f) << path;
    }
    EXPECT_TRUE(CanBePressed(path)) << path;
  }
  if (Landscape()) {
    EXPECT_LE(RectOf("InterestPoint:InterestPoint/Screen/Introduction").y +
                  RectOf("InterestPoint:InterestPoint/Screen/Introduction").height,
              RectOf("Header:Header/Bar/Background").y + 0.5f)
        << "below the header";
    EXPECT_NEAR(RectOf("InterestPoint:InterestPoint/Screen/Game").y, 20, 0.5f);
  } else {
    EXPECT_NEAR(RectOf("InterestPoint:InterestPoint/Screen/Introduction").x, column.x, 40);
    const Rect game = RectOf("InterestPoint:InterestPoint/Screen/Game");
    EXPECT_NEAR(game.x + game.width, column.x + column.width, 40);
  }
  ExpectAllOnScreen();
  Tap("InterestPoint:InterestPoint/Screen/Document");
  Step(2);
  ExpectAllOnScreen();
}

TEST_P(ScreenShapesTest, TurningTheScreenLaysTheSameScreensOutAgain) {
  ShowOnMap("Main:Map/Point 1");
  Tap("Main:Map/Point 1");
  Step(2);
  const std::string game_path = "InterestPoint:InterestPoint/Screen/Game";
  SceneObject* game = Find(game_path);
  ASSERT_NE(game, nullptr);
  const Rect before = RectOf(game_path);
  // A phone turned a quarter: its screen's sides swap.
  Screen::SetPixelSize(static_cast<int>(GetParam().y), static_cast<int>(GetParam().x));
  Step(2);
  EXPECT_EQ(Find(game_path), game) << "not built again";
  EXPECT_TRUE(CanBePressed(game_path));
  const Rect turned = RectOf(game_path);
  EXPECT_FALSE(turned == before);
  ExpectAllOnScreen();
  Screen::SetPixelSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  Step(2);
  EXPECT_EQ(RectOf(game_path), before) << "back where it was";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         ::testing::Values(Vector2{1080, 2340}, Vector2{1080, 2520},
                                           Vector2{1536, 2048}, Vector2{1920, 1080},
                                           Vector2{844, 390}),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace hv::test
