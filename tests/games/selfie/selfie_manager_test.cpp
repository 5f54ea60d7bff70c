#include "games/selfie/selfie_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "authoring/bundle/picture_decoder.h"
#include "games/selfie/selfie_fixture.h"

namespace hv {
namespace {

// The colour of the middle pixel of a JPEG file, within its compression's tolerance.
void ExpectJpegColour(const std::string& bytes, Color expected, int width, int height) {
  std::string error;
  std::optional<DecodedPicture> picture = PictureDecoder::Decode(bytes, error);
  // A failed ASSERT leaves this helper but not the calling test; here it keeps the lines below
  // from reading an empty optional.
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width, width);
  EXPECT_EQ(picture->height, height);
  // The offset of a pixel is (row * width + column) * 4. For 90 by 160 that is (80 * 90 + 45) * 4
  // = 28980, the red byte of the middle pixel.
  const std::size_t at = (static_cast<std::size_t>(height / 2) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(width / 2)) *
                         4;
  EXPECT_NEAR(picture->rgba[at], expected.r * 255, 8);
  EXPECT_NEAR(picture->rgba[at + 1], expected.g * 255, 8);
  EXPECT_NEAR(picture->rgba[at + 2], expected.b * 255, 8);
}

class SelfieManagerTest : public test::SelfieTest {};

TEST_F(SelfieManagerTest, ActivationShowsTheIntroductionAndHidesThePreviewAndTheEnd) {
  EXPECT_TRUE(introduction->active_self());
  EXPECT_FALSE(preview->active_self());
  EXPECT_FALSE(end->active_self());
  EXPECT_EQ(manager->ImagePath(), data.Path() + "/selfie.jpg");
  EXPECT_TRUE(capture.OnScreenshotTaken().HasSubscribers());
  // The subscription to the capture lasts as long as the manager is active; an inactive manager
  // must not react to photographs.
  manager->scene_object().SetActive(false);
  EXPECT_FALSE(capture.OnScreenshotTaken().HasSubscribers());
}

TEST_F(SelfieManagerTest, TwoPhotographsInARowKeepTheSecondAndTheEndPanelComesAtTheFirstClosing) {
  int completed = 0;
  // The manager is borrowed as the subscriber's key. The handler refers to the local counter, so
  // the matching Unsubscribe at the end has to run while that counter exists.
  ContentGame::_onGameCompleted.Subscribe(manager, 1, [&] { ++completed; });

  manager->TakeScreenshot();
  EXPECT_TRUE(preview->active_self());
  ExpectJpegColour(SelfieFile(), test::PaintingCapture::ShotColor(1), 90, 160);
  manager->TakeScreenshot();
  // The second photograph replaces the first under the same name: the middle pixel is now blue
  // instead of red.
  ExpectJpegColour(SelfieFile(), test::PaintingCapture::ShotColor(2), 90, 160);
  // The preview shows its own copy of the second photograph.
  const Texture* shown = fitter->Shown();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(photo_image->texture(), shown);
  ASSERT_EQ(shown->pixels().size(), 90u * 160 * 4);
  const Color second = test::PaintingCapture::ShotColor(2);
  // Compared exactly, unlike the file's pixels, because the preview's copy has not been through
  // JPEG. Shot 2 is blue, so red is 0 and blue 255.
  EXPECT_EQ(shown->pixels()[(80 * 90 + 45) * 4], second.r * 255);
  EXPECT_EQ(shown->pixels()[(80 * 90 + 45) * 4 + 2], second.b * 255);
  EXPECT_FLOAT_EQ(photo_fitter->aspect_ratio(), 90.0f / 160);
  EXPECT_EQ(photo_fitter->mode(), AspectRatioFitter::AspectMode::kFitInParent);
  // The setter is called on every photograph.
  EXPECT_EQ(completed, 2);
  EXPECT_TRUE(game->IsCompleted());

  EXPECT_FALSE(end->active_self());
  manager->ClosePopUp();
  EXPECT_FALSE(preview->active_self());
  EXPECT_TRUE(end->active_self());
  // Hidden by hand, so that the second closing would be seen to show it again if the manager did
  // not remember the first.
  end->SetActive(false);
  manager->TakeScreenshot();
  manager->ClosePopUp();
  EXPECT_FALSE(end->active_self());
  EXPECT_TRUE(manager->EndPanelWasDisplayed());
  ContentGame::_onGameCompleted.Unsubscribe(manager, 1);
}

TEST_F(SelfieManagerTest, TheShutterIsLockedFromTheTapUntilThePictureArrives) {
  // Empty until the render runs, which keeps "the hook was not called" apart from "the shutter was
  // locked".
  std::optional<bool> during;
  capture.during = [&] { during = shutter->interactable(); };
  bool at_picture = true;
  capture.OnScreenshotTaken().Subscribe(manager, 2, [&](const Texture&) {
    // Subscribed after the manager: it has had the picture already.
    at_picture = shutter->interactable();
  });
  manager->TakeScreenshot();
  ASSERT_TRUE(during.has_value());
  EXPECT_FALSE(*during);
  EXPECT_TRUE(at_picture);
  EXPECT_TRUE(shutter->interactable());
  // The handler writes to a local of this test, so it must be gone before the test returns.
  capture.OnScreenshotTaken().Unsubscribe(manager, 2);
}

TEST_F(SelfieManagerTest, AFailedCaptureUnlocksTheShutterAndWinsNothing) {
  capture.fail = true;
  manager->TakeScreenshot();
  EXPECT_TRUE(shutter->interactable());
  EXPECT_FALSE(game->IsCompleted());
  EXPECT_FALSE(preview->active_self());
  // No file is left behind by a failed capture, so a later save or share cannot pick up a picture
  // from it.
  EXPECT_FALSE(std::filesystem::exists(folder / "selfie.jpg"));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "the renderer failed"));
}

TEST_F(SelfieManagerTest, APhotographThatCouldNotBeWrittenLeavesSaveAndShareOnNothing) {
  manager->TakeScreenshot();
  manager->ClosePopUp();
  const std::string older = SelfieFile();
  data.full = true;
  manager->TakeScreenshot();
  EXPECT_TRUE(log().Contains(LogLevel::Error, "no space left on the device"));
  // The picture was reported before the write failed; it is not offered as a photograph.
  EXPECT_FALSE(preview->active_self());
  EXPECT_TRUE(shutter->interactable());
  EXPECT_EQ(SelfieFile(), older);
  manager->ShareScreenshot();
  manager->SaveScreenshotToCameraRoll();
  EXPECT_TRUE(share.shared().empty());
  EXPECT_TRUE(gallery.pictures().empty());
  StepWithDelta(0.05, 20);
  EXPECT_EQ(popup->alpha(), 0);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "there is nothing to share"));
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "there is nothing to save"));

  // The next photograph written is the one they act on.
  data.full = false;
  manager->TakeScreenshot();
  EXPECT_TRUE(preview->active_self());
  manager->ShareScreenshot();
  manager->SaveScreenshotToCameraRoll();
  EXPECT_EQ(share.shared().size(), 1u);
  ASSERT_EQ(gallery.pictures().size(), 1u);
  EXPECT_EQ(gallery.pictures()[0], SelfieFile());
}

TEST_F(SelfieManagerTest, SavingCopiesThePhotographAndTheConfirmationFadesInStaysAndFadesOut) {
  manager->TakeScreenshot();
  manager->SaveScreenshotToCameraRoll();
  ASSERT_EQ(gallery.pictures().size(), 1u);
  // The gallery receives the file's bytes unchanged, with no second encoding.
  EXPECT_EQ(gallery.pictures()[0], SelfieFile());

  // Advances in steps of 0.05 s and returns the alpha reached. Calls add up, so each argument is
  // the time since the previous check. Adding 0.5 rounds the count: 0.35 / 0.05 may come out just
  // below 7 in floating point, and would otherwise be cut to 6 steps.
  auto alpha_after = [&](double seconds) {
    StepWithDelta(0.05, static_cast<int>(seconds / 0.05 + 0.5));
    return popup->alpha();
  };
  // The expected values fit a linear fade of half a second, where one step of 0.05 s moves alpha
  // by 0.1. The tolerance of 0.11 therefore allows for one frame more or less.
  EXPECT_NEAR(alpha_after(0.25), 0.5, 0.11);
  EXPECT_FLOAT_EQ(alpha_after(0.35), 1);  // 0.6 s
  EXPECT_FLOAT_EQ(alpha_after(1.8), 1);   // 2.4 s: still shown
  EXPECT_LT(alpha_after(0.35), 1);        // 2.75 s: fading out
  EXPECT_FLOAT_EQ(alpha_after(0.4), 0);   // 3.15 s
  // Once faded out, the confirmation must let taps through to what lies under it, since it is
  // hidden by alpha and not by deactivation.
  EXPECT_FALSE(popup->blocks_hits());
}

TEST_F(SelfieManagerTest, TwoSavesWithinTheShownTimeEachFadeOutTwoAndAHalfSecondsAfterItsTap) {
  manager->TakeScreenshot();
  manager->SaveScreenshotToCameraRoll();
  StepWithDelta(0.05, 20);  // 1 s
  manager->SaveScreenshotToCameraRoll();
  EXPECT_EQ(gallery.pictures().size(), 2u);
  StepWithDelta(0.05, 29);  // 2.45 s: still shown, the first fade-out is due
  // The second save at 1 s does not put off the first one's fade-out: the confirmation is full
  // here and gone at 3.1 s.
  EXPECT_FLOAT_EQ(popup->alpha(), 1);
  StepWithDelta(0.05, 13);  // 3.1 s
  EXPECT_FLOAT_EQ(popup->alpha(), 0);
  // The second pair's fade-in ended at once; its fade-out, from 3.5 s, finds nothing to hide.
  StepWithDelta(0.05, 20);  // 4.1 s
  // The second fade-out would end at about 1 + 2.5 + 0.5 = 4 s, so this check comes after both
  // pairs have finished.
  EXPECT_FLOAT_EQ(popup->alpha(), 0);
  EXPECT_FALSE(popup->interactable());
}

TEST_F(SelfieManagerTest, AGalleryThatRefusesThePictureShowsNoConfirmation) {
  manager->SaveScreenshotToCameraRoll();  // no photograph yet
  EXPECT_TRUE(gallery.pictures().empty());
  // Twenty steps make 1 s, long enough for a confirmation to have reached full alpha had one been
  // started.
  StepWithDelta(0.05, 20);
  EXPECT_EQ(popup->alpha(), 0);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "Gallery: "));
}

TEST_F(SelfieManagerTest, SharingHandsTheFileToTheShareSheet) {
  manager->ShareScreenshot();
  EXPECT_TRUE(share.shared().empty());
  EXPECT_TRUE(log().Contains(LogLevel::Error, "no such file to share"));
  manager->TakeScreenshot();
  manager->ShareScreenshot();
  ASSERT_EQ(share.shared().size(), 1u);
  // Sharing passes the path of the file, while saving to the gallery passes its contents.
  EXPECT_EQ(share.shared()[0], manager->ImagePath());
  EXPECT_TRUE(log().Contains(LogLevel::Info, "Share sheet: selfie.jpg"));
}

TEST_F(SelfieManagerTest, ChangeSpriteShowsTheChosenOverlayAndKeepsItForABadIndex) {
  manager->ChangeSprite(1);
  EXPECT_EQ(overlay->sprite(), &sprite_b);
  // With two sprites the valid indices are 0 and 1, so 2 and -1 lie just outside at either end.
  // Both leave the current overlay in place.
  manager->ChangeSprite(2);
  manager->ChangeSprite(-1);
  EXPECT_EQ(overlay->sprite(), &sprite_b);
  manager->ChangeSprite(0);
  EXPECT_EQ(overlay->sprite(), &sprite_a);
}

}  // namespace
}  // namespace hv
