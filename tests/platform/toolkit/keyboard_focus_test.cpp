#include "platform/toolkit/keyboard_focus.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/text.h"
#include "toolkit_fixture.h"

namespace hv::test {
namespace {

// "Screen": a title and three buttons, "Map", "Open" and "Open" again, in reading order; the
// first goes back.
class KeyboardFocusTest : public ToolkitTest {
 protected:
  void SetUp() override {
    Register("Screen", [this](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      InputEventSystem::AddWithInputModule(*canvas);
      title_ = MakeElement(*canvas, "Title", {0, 1800, 1080, 100}, false)->AddComponent<Text>();
      title_->SetText("Orvelanne");
      const char* names[] = {"Map", "Open", "Open"};
      for (int i = 0; i < 3; ++i) {
        SceneObject* object = MakeElement(*canvas, names[i], {100.0f + 300 * i, 100, 200, 100});
        buttons_[i] = object->AddComponent<Button>();
        buttons_[i]->AddListener([this, i] { ++presses_[i]; });
        MakeElement(*object, "Label", {0, 0, 200, 100}, false)
            ->AddComponent<Text>()
            ->SetText(names[i]);
      }
      buttons_[0]->scene_object().AddComponent<AccessibleLabel>()->SetGoesBack(true);
    });
    Load("Screen");
  }

  bool Press(KeyboardFocus::Key key) { return focus_.Press(key, scenes()); }

  KeyboardFocus focus_{pointer()};
  Text* title_ = nullptr;
  Button* buttons_[3] = {};
  int presses_[3] = {};
};

using Key = KeyboardFocus::Key;

TEST_F(KeyboardFocusTest, TabGoesThroughTheButtonsInReadingOrderAndRoundTheEnds) {
  EXPECT_EQ(focus_.ring(), std::nullopt);
  EXPECT_FALSE(Press(Key::kActivate)) << "nothing has the focus";
  ASSERT_TRUE(Press(Key::kNext));
  EXPECT_EQ(focus_.focused_name(), "Map") << "the title is read, not focused";
  EXPECT_EQ(focus_.ring(), (Rect{100, 100, 200, 100}));
  ASSERT_TRUE(Press(Key::kNext));
  ASSERT_TRUE(Press(Key::kNext));
  EXPECT_EQ(focus_.ring(), (Rect{700, 100, 200, 100})) << "the second of two of one name";
  ASSERT_TRUE(Press(Key::kNext));
  EXPECT_EQ(focus_.focused_name(), "Map") << "round from the last to the first";
  ASSERT_TRUE(Press(Key::kPrevious));
  EXPECT_EQ(focus_.ring(), (Rect{700, 100, 200, 100})) << "and back";
}

// Enter presses through the pointer, as a tap; the focus stays on its button while the screen
// changes around it, and leaves with it.
TEST_F(KeyboardFocusTest, ActivationTapsTheFocusedButtonAndTheFocusFollowsTheScreen) {
  Press(Key::kNext);
  Press(Key::kNext);
  Press(Key::kNext);  // the second "Open"
  ASSERT_TRUE(Press(Key::kActivate));
  Step(2);
  EXPECT_EQ(presses_[2], 1);
  EXPECT_EQ(presses_[1], 0);

  title_->SetText("Remparts");
  buttons_[1]->scene_object().SetActive(false);  // the first "Open" goes
  focus_.Update(scenes());
  EXPECT_EQ(focus_.ring(), std::nullopt) << "its rank among the Opens changed: not the same";
  ASSERT_TRUE(Press(Key::kNext));
  ASSERT_TRUE(Press(Key::kNext));
  EXPECT_EQ(focus_.ring(), (Rect{700, 100, 200, 100}));
  title_->SetText("Orvelanne");
  focus_.Update(scenes());
  EXPECT_EQ(focus_.ring(), (Rect{700, 100, 200, 100})) << "kept through a change elsewhere";

  // Escape presses what goes back, wherever the focus is.
  ASSERT_TRUE(Press(Key::kBack));
  EXPECT_EQ(presses_[0], 1);
  buttons_[0]->SetInteractable(false);
  EXPECT_FALSE(Press(Key::kBack));
}

}  // namespace
}  // namespace hv::test

namespace hv::test {
namespace {

// A 400-high list at (100, 100) of six 200-high rows, "Row 0" at the top: two show at a time.
class KeyboardFocusScrollTest : public ToolkitTest {
 protected:
  void SetUp() override {
    Register("List", [this](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      InputEventSystem::AddWithInputModule(*canvas);
      SceneObject* view = MakeElement(*canvas, "View", {100, 100, 600, 400});
      scroll_ = view->AddComponent<ScrollView>();
      SceneObject* content = MakeElement(*view, "Content", {0, -800, 600, 1200}, false);
      scroll_->SetContent(content->GetComponent<RectTransform>());
      for (int i = 0; i < 6; ++i) {
        SceneObject* row = MakeElement(*content, "Row", {0, 1000.0f - 200 * i, 600, 200});
        row->AddComponent<Button>();
        MakeElement(*row, "Label", {0, 0, 600, 200}, false)
            ->AddComponent<Text>()
            ->SetText("Row " + std::to_string(i));
        rows_[i] = row->GetComponent<RectTransform>();
      }
    });
    Load("List");
    Step();
  }

  // Whether row `i` lies whole in the view.
  bool Whole(int i) const {
    const Rect r = rows_[i]->screen_rect();
    return r.y >= 100 - 0.01f && r.y + r.height <= 500 + 0.01f;
  }

  KeyboardFocus focus_{pointer()};
  ScrollView* scroll_ = nullptr;
  RectTransform* rows_[6] = {};
};

// Tab down the list scrolls each row it reaches into view, Shift+Tab back up does too, and the
// ring follows the row to where it now shows.
TEST_F(KeyboardFocusScrollTest, AFocusedRowIsScrolledWholeIntoTheView) {
  ASSERT_TRUE(Whole(0) && Whole(1) && !Whole(2));
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(focus_.Press(KeyboardFocus::Key::kNext, scenes()));
    EXPECT_EQ(focus_.focused_name(), "Row " + std::to_string(i));
    EXPECT_TRUE(Whole(i)) << i;
  }
  EXPECT_FLOAT_EQ(scroll_->vertical_normalized_position(), 0) << "the last row: at the bottom";
  focus_.Update(scenes());
  EXPECT_EQ(focus_.ring(), (Rect{100, 100, 600, 200})) << "the ring on the row where it shows";

  ASSERT_TRUE(focus_.Press(KeyboardFocus::Key::kPrevious, scenes()));
  ASSERT_TRUE(focus_.Press(KeyboardFocus::Key::kPrevious, scenes()));
  ASSERT_TRUE(focus_.Press(KeyboardFocus::Key::kPrevious, scenes()));
  EXPECT_EQ(focus_.focused_name(), "Row 2");
  EXPECT_TRUE(Whole(2) && Whole(3)) << "scrolled up by one row, no more";
  EXPECT_FALSE(Whole(1));
}

}  // namespace
}  // namespace hv::test
