#include "ui/fade_canvas_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/backends/headless/headless_preference_store.h"
#include "platform/backends/headless/headless_system_info.h"
#include "platform/system/scoped_service.h"
#include "ui/display_preferences.h"
#include "ui/ui_fixture.h"

namespace hv {
namespace {

class FadeTest : public test::UiTest {
 protected:
  void SetFlags(bool on) {
    group->SetBlocksHits(on);
    group->SetInteractable(on);
  }
  void ExpectFlags(bool on) {
    EXPECT_EQ(group->blocks_hits(), on);
    EXPECT_EQ(group->interactable(), on);
  }
};

TEST_F(FadeTest, FadeOverQuarterSecondFramesEndsExactlyAtTargetBeforeTheCallback) {
  // Quarters are exact in binary, so the opacities can be compared with ==.
  engine().clock().SetFrameDelta(0.25);
  std::vector<float> seen;
  float at_callback = -1;
  TaskHandle fade =
      host->StartTask(FadeCanvasGroup::Fade(group, 1, 0, 1, [&] { at_callback = group->alpha(); }));
  seen.push_back(group->alpha());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(at_callback, -1) << "callback before frame " << i;
    Step();
    seen.push_back(group->alpha());
  }
  EXPECT_EQ(seen, (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0}));
  EXPECT_EQ(at_callback, 0);
  EXPECT_FALSE(fade.Running());
}

TEST_F(FadeTest, WithMotionReducedEveryFadeIsANearCutAndDelaysAreKept) {
  HeadlessPreferenceStore preferences;
  HeadlessSystemInfo system;
  ScopedService<PreferenceStore> scoped_preferences(&preferences);
  ScopedService<SystemInfo> scoped_system(&system);
  preferences.SetInt(DisplayPreferences::kReduceMotionKey, 1);
  DisplayPreferences::Apply();
  engine().clock().SetFrameDelta(0.05);

  // A one-second fade is done in two frames of 0.05 s.
  bool done = false;
  host->StartTask(FadeCanvasGroup::Fade(group, 1, 0, 1, [&] { done = true; }));
  Step();
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  Step();
  EXPECT_TRUE(done);
  EXPECT_EQ(group->alpha(), 0);

  // A fade in after a delay of a second: nothing until then, then two frames.
  host->StartTask(FadeCanvasGroup::FadeIn(group, 2, 1));
  Step(19);
  EXPECT_EQ(group->alpha(), 0);
  Step(3);
  EXPECT_EQ(group->alpha(), 1);

  preferences.DeleteKey(DisplayPreferences::kReduceMotionKey);
  DisplayPreferences::Apply();
}

TEST_F(FadeTest, FadeBetweenEqualValuesHoldsTheOpacityForAboutItsTime) {
  engine().clock().SetFrameDelta(0.1);
  int calls = 0;
  host->StartTask(FadeCanvasGroup::Fade(group, 0.4f, 0.4f, 0.5f, [&] { ++calls; }));
  // Five frames of 0.1 s add up to 0.5 s only roughly, so the test looks at frame 4, surely before
  // the end, and frame 6, surely after it.
  Step(4);
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(group->alpha(), 0.4f);
  Step(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(group->alpha(), 0.4f);

  TaskHandle silent = host->StartTask(FadeCanvasGroup::Fade(group, 0.4f, 0.4f, 0.5f));
  Step(6);
  EXPECT_FALSE(silent.Running()) << "without a callback the fade simply ends";
}

TEST_F(FadeTest, FadeOutWithoutDelayActsWithinTheStartingCallAndClearsFlagsOnlyAtTheEnd) {
  // Also runs one frame, so the fade starts with a delta of 0.125 already in the clock. Its first
  // step is immediate: 0.5 - 0.125 / 1 = 0.375.
  StepWithDelta(0.125);
  group->SetAlpha(0.5f);  // no start opacity is imposed
  TaskHandle fade = host->StartTask(FadeCanvasGroup::FadeOut(group, 1, 0));
  EXPECT_EQ(group->alpha(), 0.375f);
  Step(3);
  EXPECT_EQ(group->alpha(), 0);
  ExpectFlags(true);
  // Opacity reached 0 on the previous frame; the flags follow one frame later.
  Step();
  ExpectFlags(false);
  EXPECT_TRUE(fade.Running()) << "one last frame after the flags";
  Step();
  EXPECT_FALSE(fade.Running());
}

TEST_F(FadeTest, FadeOutDelayLeavesTheGroupUntouchedUntilItEnds) {
  StepWithDelta(0.5);
  host->StartTask(FadeCanvasGroup::FadeOut(group, 1, 2.5f));
  Step(4);
  EXPECT_EQ(group->alpha(), 1);
  ExpectFlags(true);
  // The fifth frame ends the delay and already takes the first fade step, 0.5 / 1.
  Step();  // 2.5 s
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  ExpectFlags(true);
}

TEST_F(FadeTest, FadeInOnAnOpaqueGroupOnlySetsTheFlagsAndEndsNextFrame) {
  StepWithDelta(0.1);
  SetFlags(false);
  TaskHandle fade = host->StartTask(FadeCanvasGroup::FadeIn(group, 1, 0));
  EXPECT_EQ(group->alpha(), 1);
  ExpectFlags(true);
  EXPECT_TRUE(fade.Running());
  Step();
  EXPECT_FALSE(fade.Running());
}

TEST_F(FadeTest, SaveConfirmationFadesInAndOutSideBySide) {
  StepWithDelta(0.125);
  group->SetAlpha(0);
  SetFlags(false);
  host->StartTask(FadeCanvasGroup::FadeIn(group, 0.5f, 0));
  TaskHandle fade_out = host->StartTask(FadeCanvasGroup::FadeOut(group, 0.5f, 2.5f));
  EXPECT_EQ(group->alpha(), 0.25f);
  Step(4);
  EXPECT_EQ(group->alpha(), 1);
  ExpectFlags(true);
  // Each frame moves the opacity by 0.125 / 0.5 = 0.25. With the 4 frames above this makes 19, or
  // 2.375 s; the next one reaches 2.5 s and starts the fade-out.
  Step(15);
  EXPECT_EQ(group->alpha(), 1) << "the fade-out waits its 2.5 s whatever the fade-in did";
  Step();
  EXPECT_EQ(group->alpha(), 0.75f);
  Step(3);
  EXPECT_EQ(group->alpha(), 0);
  ExpectFlags(true);
  Step();
  ExpectFlags(false);
  Step();
  EXPECT_FALSE(fade_out.Running());
}

TEST_F(FadeTest, FadesEndQuietlyWhenTheirGroupIsDestroyed) {
  StepWithDelta(0.1);
  host->StartTask(FadeCanvasGroup::FadeOut(group, 1, 0));
  host->StartTask(FadeCanvasGroup::FadeIn(group, 1, 0.2f));
  host->StartTask(FadeCanvasGroup::Fade(group, 1, 0, 1, [] { FAIL() << "no callback"; }));
  panel->Destroy();
  // Two seconds outlast even the delayed fade-in (0.2 + 1 s), so a task still waiting would be
  // stuck.
  Step(20);
  EXPECT_EQ(engine().tasks().waiting_count(), 0u);
}

}  // namespace
}  // namespace hv
