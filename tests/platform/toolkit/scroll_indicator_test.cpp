#include "platform/toolkit/scroll_indicator.h"

#include <gtest/gtest.h>

#include "platform/toolkit/scroll_view.h"
#include "toolkit_fixture.h"

namespace hv::test {
namespace {

// A 400-high view at (100, 100) with a bar track along its right and a fade at each end.
class ScrollIndicatorTest : public ToolkitTest {
 protected:
  void Build(float content_height) {
    Register("S", [this, content_height](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      SceneObject* view = MakeElement(*canvas, "View", {100, 100, 300, 400});
      scroll_ = view->AddComponent<ScrollView>();
      content_ =
          MakeElement(*view, "Content", {0, 400 - content_height, 280, content_height}, false)
              ->GetComponent<RectTransform>();
      scroll_->SetContent(content_);
      top_ = MakeElement(*view, "Top", {0, 350, 300, 50});
      bottom_ = MakeElement(*view, "Bottom", {0, 0, 300, 50});
      SceneObject* track = MakeElement(*view, "Track", {290, 0, 10, 400}, false);
      bar_ = MakeElement(*track, "Bar", {0, 0, 10, 400})->GetComponent<RectTransform>();
      auto* indicator = view->AddComponent<ScrollIndicator>();
      indicator->SetScrollView(scroll_);
      indicator->SetBar(bar_);
      indicator->SetFades(top_, bottom_);
    });
    Load("S");
    Step();
  }

  ScrollView* scroll_ = nullptr;
  RectTransform* content_ = nullptr;
  RectTransform* bar_ = nullptr;
  SceneObject* top_ = nullptr;
  SceneObject* bottom_ = nullptr;
};

TEST_F(ScrollIndicatorTest, ContentThatFitsShowsNoBarAndNoFade) {
  Build(400);
  EXPECT_FALSE(bar_->scene_object().active_self());
  EXPECT_FALSE(top_->active_self());
  EXPECT_FALSE(bottom_->active_self());
}

TEST_F(ScrollIndicatorTest, TheBarIsTheShareInViewAtTheScrollPositionAndFadesShowWhatIsLeft) {
  Build(1000);
  struct Case {
    float position;
    float bar_top;  // on the screen; the track runs from 100 to 500
    bool top_fade, bottom_fade;
  };
  const Case cases[] = {
      {1, 500, false, true},    // at the top: more below
      {0.5f, 380, true, true},  // half way: the 160-high bar in the middle of the rest
      {0, 260, true, false},    // at the bottom: more above
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    scroll_->SetVerticalNormalizedPosition(c.position);
    Step();
    ASSERT_TRUE(bar_->scene_object().active_self());
    const Rect bar = bar_->screen_rect();
    EXPECT_FLOAT_EQ(bar.height, 160) << "400 of 1000 in view: 40 % of the track";
    EXPECT_FLOAT_EQ(bar.y + bar.height, c.bar_top);
    EXPECT_FLOAT_EQ(bar.x, 390);
    EXPECT_EQ(top_->active_self(), c.top_fade);
    EXPECT_EQ(bottom_->active_self(), c.bottom_fade);
  }
  // Content that shrinks to fit takes it all away at the next frame.
  content_->SetSizeDelta({280, 300});
  Step();
  EXPECT_FALSE(bar_->scene_object().active_self());
  EXPECT_FALSE(bottom_->active_self());
}

}  // namespace
}  // namespace hv::test
