/*
 * Checks how element groups pass opacity, interactability and hit blocking down the object tree.
 * Scenes are described in a registered callback and built by loading them, after which the tests
 * change the groups and ask for effective values or send taps. Effective values are worked out
 * from the current state, so changes show without reloading. The tap tests also pin down that the
 * three properties are independent: opacity and interactability don't decide what a tap hits.
 */
#include "platform/toolkit/element_group.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/toolkit/button.h"
#include "platform/toolkit/hit_tester.h"
#include "toolkit_fixture.h"

namespace hv::test {
namespace {

using ::testing::ElementsAre;

class ElementGroupTest : public ToolkitTest {};

TEST_F(ElementGroupTest, GroupsCombineDownTheTreeAndDisabledOnesDoNotCount) {
  // Filled in by the callback below, so they are usable only after Load.
  ElementGroup* outer = nullptr;
  ElementGroup* inner = nullptr;
  SceneObject* leaf = nullptr;
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    SceneObject* panel = MakeElement(*canvas, "Panel", {0, 0, 500, 500});
    outer = panel->AddComponent<ElementGroup>();
    SceneObject* row = MakeElement(*panel, "Row", {0, 0, 500, 100});
    inner = row->AddComponent<ElementGroup>();
    leaf = MakeElement(*row, "Leaf", {0, 0, 50, 50});
  });
  Load("S");
  outer->SetAlpha(0.5f);
  inner->SetAlpha(0.5f);
  inner->SetInteractable(false);
  // 0.5 from the outer group times 0.5 from the inner one.
  EXPECT_FLOAT_EQ(ElementGroup::EffectiveAlpha(*leaf), 0.25f);
  EXPECT_FALSE(ElementGroup::EffectiveInteractable(*leaf));
  // Only groups on the object itself or above it count, so the inner group's setting doesn't reach
  // up to the panel.
  EXPECT_TRUE(ElementGroup::EffectiveInteractable(outer->scene_object()));
  outer->SetBlocksHits(false);
  // The inner group still blocks hits, but one group on the way up that doesn't is enough.
  EXPECT_FALSE(ElementGroup::EffectiveBlocksHits(*leaf));

  // The groups keep their settings while disabled, yet every effective value returns to its
  // default.
  inner->SetEnabled(false);
  outer->SetEnabled(false);
  EXPECT_FLOAT_EQ(ElementGroup::EffectiveAlpha(*leaf), 1);
  EXPECT_TRUE(ElementGroup::EffectiveInteractable(*leaf));
  EXPECT_TRUE(ElementGroup::EffectiveBlocksHits(*leaf));
}

TEST_F(ElementGroupTest, OpacityIsKeptWithinZeroAndOne) {
  // NaN has to be covered separately: it compares false with everything, so a careless clamp could
  // let it through. It ends up as 0.
  const std::pair<float, float> cases[] = {{0.4f, 0.4f}, {1.2f, 1},     {-0.05f, 0},
                                           {NAN, 0},     {INFINITY, 1}, {-INFINITY, 0}};
  ElementGroup group;
  for (auto [set, expected] : cases) {
    group.SetAlpha(set);
    EXPECT_EQ(group.alpha(), expected) << set;
  }
}

// A splash over a button: the state a fade-out goes through, step by step.
TEST_F(ElementGroupTest, ATransparentSplashStillCatchesTapsUntilItStopsBlockingHits) {
  Button* button = nullptr;
  ElementGroup* splash = nullptr;
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    InputEventSystem::AddWithInputModule(*canvas);
    button = MakeElement(*canvas, "Play", {0, 0, 300, 300})->AddComponent<Button>();
    // Added after the button and covering the whole canvas, so it lies on top and is hit first.
    SceneObject* cover = MakeElement(*canvas, "Splash", {0, 0, 1080, 1920});
    cover->AddComponent<PointerProbe>(&events_);
    splash = cover->AddComponent<ElementGroup>();
  });
  Load("S");
  int clicks = 0;
  button->AddListener([&] { ++clicks; });

  splash->SetAlpha(0);
  Tap({100, 100});
  EXPECT_EQ(clicks, 0) << "opacity alone does not let taps through";
  // The probe on the splash records what it receives, which shows that the tap was caught and not
  // simply lost.
  EXPECT_THAT(events_, ElementsAre("Splash:Enter", "Splash:Down", "Splash:Up", "Splash:Click"));

  splash->SetInteractable(false);
  Tap({100, 100});
  EXPECT_EQ(clicks, 0) << "nor does a group that is not interactable";
  EXPECT_EQ(HitTester::Raycast(scenes(), {100, 100}), &splash->scene_object());

  // The pointer still rests over the splash from the last tap. Clearing the list after the switch
  // means the next tap records just the Exit, as the pointer moves on to the button.
  splash->SetBlocksHits(false);
  events_.clear();
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(events_, ElementsAre("Splash:Exit"));
  EXPECT_EQ(HitTester::Raycast(scenes(), {100, 100}), &button->scene_object());
}

TEST_F(ElementGroupTest, AGroupThatStopsBlockingHidesItsWholeSubtreeFromHits) {
  SceneObject* below = nullptr;
  ElementGroup* group = nullptr;
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    below = MakeElement(*canvas, "Below", {0, 0, 400, 400});
    SceneObject* panel = MakeElement(*canvas, "Panel", {0, 0, 400, 400});
    group = panel->AddComponent<ElementGroup>();
    MakeElement(*panel, "Child", {0, 0, 100, 100});
  });
  Load("S");
  // The child is hit before the panel that holds it, and the panel before "Below".
  EXPECT_EQ(HitTester::Raycast(scenes(), {50, 50})->name(), "Child");
  group->SetBlocksHits(false);
  // The child has no group of its own and is hidden through its parent's. The hit falls to
  // "Below", which lies under the same point.
  EXPECT_EQ(HitTester::Raycast(scenes(), {50, 50}), below);
  // Outside the 400 by 400 boxes there is nothing left to hit.
  EXPECT_EQ(HitTester::Raycast(scenes(), {500, 500}), nullptr);
}

}  // namespace
}  // namespace hv::test
