/*
 * Checks how a group keeps at most one of its toggles on, whether they are switched by code or by
 * taps. SetUp builds three toggles on one canvas, joins them to the group and logs their changes,
 * so a test can compare both the final state and the order of the callbacks. Taps go through the
 * fixture's scripted pointer and the canvas's event system to the toggle under the point.
 */
#include "platform/toolkit/toggle_group.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/toolkit/element_group.h"
#include "platform/toolkit/toggle.h"
#include "toolkit_fixture.h"

namespace hv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ToggleGroupTest : public ToolkitTest {
 protected:
  void SetUp() override {
    Register("Quiz", [this](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      InputEventSystem::AddWithInputModule(*canvas);
      group_ = canvas->AddComponent<ToggleGroup>();
      for (int i = 0; i < 3; ++i) {
        // Squares of 100 placed 200 apart leave gaps of 100, so a tap reaches one toggle: Answer1
        // covers y 200 to 300.
        SceneObject* o =
            MakeElement(*canvas, "Answer" + std::to_string(i), {0, 200.0f * i, 100, 100});
        Toggle* t = o->AddComponent<Toggle>();
        SceneObject* mark = o->CreateChild("Check");
        t->SetGraphic(mark->AddComponent<Image>());
        t->SetGroup(group_);
        t->AddListener(
            [this, i](bool on) { changes_.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles_.push_back(t);
      }
    });
    Load("Quiz");
  }

  ToggleGroup* group_ = nullptr;
  std::vector<Toggle*> toggles_;
  std::vector<std::string> changes_;
};

TEST_F(ToggleGroupTest, SwitchingOneOnSwitchesTheOthersOffInGroupOrder) {
  toggles_[2]->SetIsOn(true);
  toggles_[0]->SetIsOn(true);
  EXPECT_THAT(group_->ActiveToggles(), ElementsAre(toggles_[0]));
  // The old choice reports off before the new one reports on, hence "2-" ahead of "0+".
  EXPECT_THAT(changes_, ElementsAre("2+", "2-", "0+"));
  EXPECT_TRUE(toggles_[0]->graphic()->scene_object().active_self());
  EXPECT_FALSE(toggles_[2]->graphic()->scene_object().active_self());

  // Outside a group several can be on; the group's order is the joining order.
  toggles_[1]->SetGroup(nullptr);
  toggles_[1]->SetIsOn(true);
  // Joining while on makes the newcomer the choice: toggle 0, on until now, goes off.
  toggles_[1]->SetGroup(group_);
  EXPECT_THAT(group_->toggles(), ElementsAre(toggles_[0], toggles_[2], toggles_[1]));
  EXPECT_THAT(group_->ActiveToggles(), ElementsAre(toggles_[1]));
}

TEST_F(ToggleGroupTest, SetAllTogglesOffIgnoresAllowSwitchOff) {
  toggles_[1]->SetIsOn(true);
  group_->SetAllTogglesOff();
  EXPECT_THAT(group_->ActiveToggles(), IsEmpty());
  EXPECT_FALSE(group_->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, ClicksSelectAndRespectSwitchOffAndInteractability) {
  auto centre = [&](int i) { return Vector2{50, 200.0f * i + 50}; };
  Tap(centre(1));
  EXPECT_THAT(group_->ActiveToggles(), ElementsAre(toggles_[1]));
  Tap(centre(1));  // the last one on stays on
  EXPECT_THAT(group_->ActiveToggles(), ElementsAre(toggles_[1]));
  group_->SetAllowSwitchOff(true);
  Tap(centre(1));
  EXPECT_THAT(group_->ActiveToggles(), IsEmpty());

  // Switching off is allowed and nothing is on by now, so only the element group can stop this tap
  // from selecting.
  toggles_[2]->scene_object().AddComponent<ElementGroup>()->SetInteractable(false);
  Tap(centre(2));
  EXPECT_THAT(group_->ActiveToggles(), IsEmpty());
}

TEST_F(ToggleGroupTest, DestroyedTogglesLeaveTheGroup) {
  toggles_[0]->SetIsOn(true);
  toggles_[0]->scene_object().Destroy();
  Step();
  EXPECT_THAT(group_->toggles(), ElementsAre(toggles_[1], toggles_[2]));
  EXPECT_THAT(group_->ActiveToggles(), IsEmpty());
}

}  // namespace
}  // namespace hv::test
