/*
 * Runs the delayed activation task on a host component and checks when the panel turns active and
 * when the task ends.
 */
#include "ui/utils.h"

#include <gtest/gtest.h>

#include "ui/ui_fixture.h"

namespace hv {
namespace {

using DelayedActivationTest = test::UiTest;

TEST_F(DelayedActivationTest, ActivatesAfterTheDelayAndEndsAFrameLater) {
  engine().clock().SetFrameDelta(0.25);
  panel->SetActive(false);
  // Four frames of 0.25 s make up the 1 s delay: after three the panel is still off, and the
  // fourth turns it on.
  TaskHandle task = host->StartTask(Utils::DelaySceneObjectActivation(panel, 1));
  Step(3);
  EXPECT_FALSE(panel->active_self());
  Step();
  EXPECT_TRUE(panel->active_self());
  EXPECT_TRUE(task.Running());
  Step();
  EXPECT_FALSE(task.Running());
}

TEST_F(DelayedActivationTest, ZeroDelayStillWaitsAFrame) {
  panel->SetActive(false);
  host->StartTask(Utils::DelaySceneObjectActivation(panel, 0));
  EXPECT_FALSE(panel->active_self());
  Step();
  EXPECT_TRUE(panel->active_self());
}

TEST_F(DelayedActivationTest, ActiveObjectStaysActiveAndADestroyedOneIsSkipped) {
  host->StartTask(Utils::DelaySceneObjectActivation(panel, 0.1f));
  Step(10);
  EXPECT_TRUE(panel->active_self());

  SceneObject* gone = panel->scene()->CreateRoot("Gone");
  gone->SetActive(false);
  host->StartTask(Utils::DelaySceneObjectActivation(gone, 0.1f));
  // The object goes away while its task is still waiting. The task must notice this after the
  // delay and finish, leaving nothing in the waiting list.
  gone->Destroy();
  Step(10);
  EXPECT_EQ(engine().tasks().waiting_count(), 0u);
}

}  // namespace
}  // namespace hv
