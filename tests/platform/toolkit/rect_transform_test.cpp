#include "platform/toolkit/rect_transform.h"

#include <gtest/gtest.h>

#include <functional>

#include "toolkit_fixture.h"

namespace hv::test {
namespace {

void ExpectRect(Rect actual, Rect expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

class RectTransformTest : public ToolkitTest {
 protected:
  // Canvas (full screen) > Panel (stretched with margins) > Child.
  void Build() {
    Register("S", [this](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      SceneObject* panel = canvas->CreateChild("Panel");
      panel_ = panel->AddComponent<RectTransform>();
      panel_->SetAnchors({0, 0}, {1, 1});
      panel_->SetPivot({0.5f, 0.5f});
      panel_->SetSizeDelta({-80, -120});  // 40 px margins left/right, 60 px top/bottom
      panel_->SetAnchoredPosition({0, 0});
      child_ = panel->CreateChild("Child")->AddComponent<RectTransform>();
    });
    Load("S");
  }
  RectTransform* panel_ = nullptr;
  RectTransform* child_ = nullptr;
};

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentAndTheScreen) {
  Build();
  ExpectRect(panel_->screen_rect(), {40, 60, 1000, 1800});
  // Local positions are relative to the parent's pivot, the middle of the canvas.
  EXPECT_EQ(panel_->local_position(), (Vector3{0, 0, 0}));
  EXPECT_EQ(panel_->scene_object().transform().position(), (Vector3{540, 960, 0}));

  // Child anchored to the top half of the panel, stretched horizontally, pivot at its top,
  // moved 10 px down: its size comes from the anchors and size delta alone.
  child_->SetAnchors({0, 0.5f}, {1, 1});
  child_->SetPivot({0.5f, 1});
  child_->SetSizeDelta({-20, 0});
  child_->SetAnchoredPosition({0, -10});
  ExpectRect(child_->screen_rect(), {50, 950, 980, 900});
  EXPECT_FLOAT_EQ(child_->scene_object().transform().position().y, 1850);

  // A new screen size moves and resizes both, with no call on the elements.
  Screen::SetSize(1920, 1080);
  ExpectRect(panel_->screen_rect(), {40, 60, 1840, 960});
  ExpectRect(child_->screen_rect(), {50, 530, 1820, 480});
  EXPECT_EQ(panel_->scene_object().transform().position(), (Vector3{960, 540, 0}));
}

TEST_F(RectTransformTest, AnchoredAndLocalPositionsRoundTrip) {
  Build();
  child_->SetAnchors({1, 0}, {1, 0});  // bottom right corner of the panel
  child_->SetPivot({0, 0});
  child_->SetSizeDelta({100, 50});
  child_->SetAnchoredPosition({-150, 30});
  // Panel is 1000 x 1800 with its pivot in the middle: its bottom right is (500, -900).
  EXPECT_EQ(child_->local_position(), (Vector3{350, -870, 0}));

  child_->SetLocalPosition({0, 0, 5});
  EXPECT_EQ(child_->anchored_position(), (Vector2{-500, 900}));
  EXPECT_EQ(child_->scene_object().transform().local_position(), (Vector3{0, 0, 5}));

  // Moving the transform directly, as draggables do with world positions, is seen too: the
  // panel's pivot is at (540, 960), so (700, 400) is (160, -560) locally.
  child_->scene_object().transform().SetPosition({700, 400, 0});
  EXPECT_EQ(child_->anchored_position(), (Vector2{-340, 340}));
  ExpectRect(child_->screen_rect(), {700, 400, 100, 50});
  child_->SetAnchoredPosition({-150, 30});
  EXPECT_EQ(child_->local_position(), (Vector3{350, -870, 0}));
}

TEST_F(RectTransformTest, ParentResizeMovesChildrenTransforms) {
  Build();
  child_->SetAnchors({1, 1}, {1, 1});
  child_->SetAnchoredPosition({0, 0});
  Vector3 before = child_->scene_object().transform().position();
  panel_->SetSizeDelta({-80, -220});  // 50 px less at top and bottom
  // Read straight from the transform: the child was moved without being asked.
  Vector3 after = child_->scene_object().transform().position();
  EXPECT_FLOAT_EQ(after.x, before.x);
  EXPECT_FLOAT_EQ(after.y, before.y - 50);
}

TEST_F(RectTransformTest, SetSizeKeepsAnchorsAndScaleShrinksTheScreenRect) {
  Build();
  child_->SetAnchors({0, 0}, {1, 0});
  child_->SetSize({300, 40});
  EXPECT_EQ(child_->size_delta(), (Vector2{-700, 40}));
  EXPECT_EQ(child_->size(), (Vector2{300, 40}));
  panel_->scene_object().transform().SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_FLOAT_EQ(child_->screen_rect().width, 150);
}

// A screen rectangle, once read, is kept until the scene changes: every change above it that
// moves or resizes it is still seen at the next read.
TEST_F(RectTransformTest, AScreenRectangleReadOnceFollowsEachLaterChangeAboveIt) {
  Build();
  child_->SetAnchors({0, 0}, {0, 0});
  child_->SetPivot({0, 0});
  child_->SetSizeDelta({100, 50});
  child_->SetAnchoredPosition({10, 20});
  ExpectRect(child_->screen_rect(), {50, 80, 100, 50});
  struct Case {
    const char* what;
    std::function<void()> change;
    Rect expected;
  };
  const Case cases[] = {
      {"the parent resized",
       [&] {
         panel_->SetSizeDelta({-280, -120});
       },
       {150, 80, 100, 50}},
      {"the parent's transform moved",
       [&] {
         panel_->scene_object().transform().SetLocalPosition({100, 0, 0});
       },
       {250, 80, 100, 50}},
      {"the parent scaled",
       [&] {
         panel_->scene_object().transform().SetLocalScale({2, 2, 1});
       },
       {-140, -800, 200, 100}},
      {"the child moved to the canvas",
       [&] {
         child_->scene_object().SetParent(panel_->scene_object().parent());
         child_->SetAnchoredPosition({10, 20});
       },
       {10, 20, 100, 50}},
      {"the screen's size", [&] { Screen::SetSize(540, 960); }, {10, 20, 100, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    ExpectRect(child_->screen_rect(), c.expected);
    ExpectRect(child_->screen_rect(), c.expected);  // read again, from what was kept
  }
}

}  // namespace
}  // namespace hv::test
