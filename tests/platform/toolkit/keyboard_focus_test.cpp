#include "platform/toolkit/keyboard_focus.h"

#include <gtest/gtest.h>

#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/button.h"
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
