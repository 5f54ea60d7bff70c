/*
 * Steps a splash screen through its display and fade on a simulated clock, reading the element
 * group's alpha and input flags after chosen frames.
 */
#include "ui/splashscreen.h"

#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "support/world_test.h"

namespace hv {
namespace {

class SplashscreenTest : public test::WorldTest {
 protected:
  SplashscreenTest() {
    Register("Main", [this](Scene& s) {
      splash = s.CreateRoot("Splash");
      group = splash->AddComponent<ElementGroup>();
      auto* component = splash->AddComponent<Splashscreen>();
      component->_canvasGroup = group;
      component->_displayTime = 1;
      component->_fadeTime = 0.5f;
    });
    // Quarter-second frames divide both times evenly. The 1 s display ends on the fifth step,
    // whose frame already fades to 1 - 0.25 / 0.5 = 0.5. The sixth reaches 0, and blocking ends
    // one frame after that.
    engine().clock().SetFrameDelta(0.25);
    Load("Main");
  }
  SceneObject* splash = nullptr;
  ElementGroup* group = nullptr;
};

TEST_F(SplashscreenTest, StaysForItsDisplayTimeThenDissolvesAndStopsBlocking) {
  Step(4);  // first frame, then 0.75 s of display
  EXPECT_EQ(group->alpha(), 1);
  Step();
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  EXPECT_TRUE(group->blocks_hits());
  Step();
  EXPECT_EQ(group->alpha(), 0);
  Step();
  EXPECT_FALSE(group->blocks_hits());
  EXPECT_FALSE(group->interactable());
  EXPECT_TRUE(splash->active_self()) << "the splash is not hidden, only let through";
}

}  // namespace
}  // namespace hv
