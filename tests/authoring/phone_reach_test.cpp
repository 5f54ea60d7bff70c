#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "authoring/map_swipe.h"
#include "authoring/visit_app_fixture.h"
#include "platform/render/screen.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/text_layout.h"

namespace hv::test {
namespace {

// A screen the demo is shown on: its pixels and how many of them make a point (the browser's
// pixel).
struct ReachShape {
  const char* name;
  int pixel_width, pixel_height;
  float pixels_per_point;
};
void PrintTo(const ReachShape& shape, std::ostream* out) { *out << shape.name; }

const ReachShape kReachShapes[] = {
    // The narrowest common phone, 360 × 780 points: the canvas is 1080 units wide, so a unit is
    // a third of a point.
    {"PortraitPhone", 1080, 2340, 3},
    // A 390 × 844 phone held sideways.
    {"SidewaysPhone", 2532, 1170, 3},
    // A desktop window of 1280 × 800.
    {"DesktopWindow", 1280, 800, 1},
};

class PhoneReachTest : public VisitAppTest, public ::testing::WithParamInterface<ReachShape> {
 protected:
  static constexpr float kLeastTarget = 44;  // points
  static constexpr float kLeastText = 16;    // points, the browser's pixels
  static constexpr float kLeastCell = 36;    // points, a cell of a grid dragged across

  void SetUp() override {
    Screen::SetPixelSize(GetParam().pixel_width, GetParam().pixel_height);
    points_per_unit_ = static_cast<float>(Screen::pixel_height()) /
                       static_cast<float>(Screen::height()) / GetParam().pixels_per_point;
    StartDemo();
    WaitForSplash();
    Step(2);
  }
  static float WidestWord(const std::string& text, float size) {
    float widest = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
      const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
      widest = std::max(widest, TextLayout::Make(text.substr(start, end - start), size, 0).width());
      start = end + 1;
    }
    return widest;
  }

  // Every control that can be pressed now is large enough for a finger, and every text shown
  // is large enough to read.
  // Cells that a finger drags across rather than presses, named by a part of their path, may
  // be as small as `least_cell` points.
  void ExpectReachable(const std::string& screen, const std::string& cells = {},
                       float least_cell = kLeastTarget) {
    SCOPED_TRACE(screen);
    ElementInspector inspector(scenes());
    for (const ElementInspector::ElementInfo& e : inspector.VisibleElements()) {
      const Rect r = e.object->GetComponent<RectTransform>()->screen_rect();
      if (e.pressable) {
        const bool cell = !cells.empty() && e.path.find(cells) != std::string::npos;
        const float least = cell ? least_cell : kLeastTarget;
        EXPECT_GE(r.width * points_per_unit_, least - 0.1f) << e.path;
        EXPECT_GE(r.height * points_per_unit_, least - 0.1f) << e.path;
      }
      const auto* text = e.object->GetComponent<hv::Text>();
      // A single word wider than its box at the least size (a tab's label) is drawn smaller
      // rather than broken between its letters.
      if (text && !text->text().empty() && e.opacity > 0 &&
          !(WidestWord(text->text(), kLeastText / points_per_unit_) > r.width)) {
        // Texts are measured in their own units; a scaled element draws them at its scale.
        const float scale = std::abs(e.object->transform().lossy_scale().y);
        EXPECT_GE(static_cast<float>(text->shown_font_size()) * scale * points_per_unit_,
                  kLeastText - 0.1f)
            << e.path << " \"" << text->text() << "\"";
      }
    }
  }

  // Sideways the map scrolls: a finger brings the button into view first.
  void TapOnMap(const std::string& path) {
    SwipeIntoView(*Find(path), [this](const Swipe& s) { Drag(s.from, s.to, 5); });
    Tap(path);
  }

  float points_per_unit_ = 1;
};

TEST_P(PhoneReachTest, TheAppsOwnScreensHaveFingerSizedControlsAndReadableTexts) {
  ExpectReachable("the map");
  Tap("Header:Header/Bar/List");
  Step(30);
  ExpectReachable("the list");
  Tap("Header:Header/Bar/List");
  Step(30);
  TapOnMap("Main:Map/Point 1");
  Step(2);
  ExpectReachable("the introduction");
  Tap("InterestPoint:InterestPoint/Screen/Document");
  Step(2);
  ExpectReachable("the document");
  Tap("InterestPoint:InterestPoint/Screen/360");
  Step(30);
  ExpectReachable("the 360 view");
  Tap("InterestPoint:InterestPoint/Screen/Game");
  Step(2);
  ExpectReachable("the quiz's introduction");
  Tap("Header:Header/Bar/Settings");
  Step(30);
  ExpectReachable("the settings");
}

// The game screens laid out for a screen wider than tall.
class SidewaysReachTest : public PhoneReachTest {};

TEST_P(SidewaysReachTest, TheGameScreensHaveFingerSizedControlsAndReadableTexts) {
  struct Game {
    const char* point;
    const char* scene;
    const char* cells = "";
  };
  const Game games[] = {
      {"Point 10", "Chapel Window"},
      {"Point 12", "Orchard Tree"},
      {"Point 7", "Memory Cellar"},
      {"Point 8", "Bell Belfry"},
      {"Point 9", "Blazons Hall"},
      {"Point 6", "Selfie Belfry Square"},
      // Eight rows of letters share the 318 points below a sideways phone's header.
      {"Point 11", "Weavers Words", "/Grid/Letter "},
  };
  for (const Game& game : games) {
    const std::string screen = std::string(game.scene) + ":" + game.scene + "/Screen/";
    TapOnMap(std::string("Main:Map/") + game.point);
    Step(2);
    Tap("InterestPoint:InterestPoint/Screen/Game");
    Step(4);
    ExpectReachable(std::string(game.scene) + "'s introduction");
    Tap(screen + "Introduction/Start");
    Step(2);
    ExpectReachable(game.scene, game.cells, kLeastCell);
    Tap("Header:Header/Bar/Back");
    Step(2);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhoneReachTest, ::testing::ValuesIn(kReachShapes),
                         [](const ::testing::TestParamInfo<ReachShape>& info) {
                           return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Shapes, SidewaysReachTest,
                         ::testing::Values(kReachShapes[1], kReachShapes[2]),
                         [](const ::testing::TestParamInfo<ReachShape>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace hv::test
