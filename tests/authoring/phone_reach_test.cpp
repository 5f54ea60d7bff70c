#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "authoring/visit_app_fixture.h"
#include "platform/render/screen.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/text_layout.h"

namespace hv::test {
namespace {

// The demo on a phone of 360 × 780 points drawn at three pixels a point, the narrowest common
// phone: the canvas is 1080 units wide, so a unit is a third of a point.
class PhoneReachTest : public VisitAppTest {
 protected:
  static constexpr float kPointsPerUnit = 1.0f / 3;
  static constexpr float kLeastTarget = 44;  // points
  static constexpr float kLeastText = 16;    // points, the browser's pixels

  void SetUp() override {
    Screen::SetPixelSize(1080, 2340);
    StartDemo();
    WaitForSplash();
    Step(2);
  }
  void TearDown() override {
    VisitAppTest::TearDown();
    Screen::Reset();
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
  void ExpectReachable(const std::string& screen) {
    SCOPED_TRACE(screen);
    ElementInspector inspector(scenes());
    for (const ElementInspector::ElementInfo& e : inspector.VisibleElements()) {
      const Rect r = e.object->GetComponent<RectTransform>()->screen_rect();
      if (e.pressable) {
        EXPECT_GE(r.width * kPointsPerUnit, kLeastTarget - 0.1f) << e.path;
        EXPECT_GE(r.height * kPointsPerUnit, kLeastTarget - 0.1f) << e.path;
      }
      const auto* text = e.object->GetComponent<hv::Text>();
      // A single word wider than its box at the least size (a tab's label) is drawn smaller
      // rather than broken between its letters.
      if (text && !text->text().empty() && e.opacity > 0 &&
          !(WidestWord(text->text(), kLeastText / kPointsPerUnit) > r.width)) {
        EXPECT_GE(static_cast<float>(text->shown_font_size()) * kPointsPerUnit, kLeastText - 0.1f)
            << e.path << " \"" << text->text() << "\"";
      }
    }
  }
};

TEST_F(PhoneReachTest, TheAppsOwnScreensHaveFingerSizedControlsAndReadableTexts) {
  ExpectReachable("the map");
  Tap("Header:Header/Bar/List");
  Step(30);
  ExpectReachable("the list");
  Tap("Header:Header/Bar/List");
  Step(30);
  Tap("Main:Map/Point 1");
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

}  // namespace
}  // namespace hv::test
