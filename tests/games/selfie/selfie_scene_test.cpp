/*
 * Walks the demo's selfie scene from introduction to end panel by taps alone, after Start has
 * loaded it with the painted capture. The steps depend on one another: a photograph must exist
 * before it can be saved or shared, and closing the preview is what brings up the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "games/selfie/selfie_scene_fixture.h"

namespace hv::test {
namespace {

TEST_F(SelfieSceneTest, TheRoadFromTheIntroductionThroughAPhotographItsSaveAndItsClosing) {
  Start(&capture);
  EXPECT_TRUE(Shown("Introduction"));
  EXPECT_FALSE(Shown("Preview"));
  auto* overlay = Find("Viewfinder/Overlay")->GetComponent<Image>();
  const Sprite* first = overlay->sprite();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "pictures/selfie/frame.png");
  Tap("Introduction/Start");

  // The camera started with the scene and shows its feed.
  auto* controller = Find("Viewfinder/Frame/Feed")->GetComponent<DeviceCameraController>();
  EXPECT_TRUE(controller->IsInit());
  EXPECT_EQ(Find("Viewfinder/Frame/Feed")->GetComponent<RawImage>()->texture(),
            controller->BackCameraTexture());

  Tap("Overlays/Overlay 3");
  EXPECT_EQ(overlay->sprite()->name(), "pictures/selfie/crown.png");
  Tap("Switch");
  EXPECT_EQ(controller->ActiveCameraTexture(), controller->FrontCameraTexture());

  Tap("Shutter");
  EXPECT_TRUE(content->IsCompleted());
  EXPECT_TRUE(Shown("Preview"));
  EXPECT_TRUE(std::filesystem::exists(folder / "selfie.jpg"));
  // The preview covers the controls.
  EXPECT_FALSE(ElementInspector(scenes()).CanBePressed(*Find("Shutter")));

  Tap("Preview/Save");
  EXPECT_EQ(gallery.pictures().size(), 1u);
  // Thirty frames are about half a second: the confirmation has faded in fully and is not yet due
  // to fade out.
  Step(30);
  EXPECT_FLOAT_EQ(Find("Preview/Saved")->GetComponent<ElementGroup>()->alpha(), 1);
  // Tapped while the confirmation is at full alpha. Tap insists that its target can be pressed, so
  // this also shows that the confirmation does not cover the button.
  Tap("Preview/Share");
  EXPECT_EQ(share.shared().size(), 1u);
  Tap("Preview/Close");
  EXPECT_FALSE(Shown("Preview"));
  EXPECT_TRUE(Shown("End"));
}

}  // namespace
}  // namespace hv::test
