/*
 * Shows introductions with a background, a character and a text, and checks that each showing
 * fills them from the shared slot. As the screen turns active the size fitter goes off, and it
 * comes back at the frame's end, when the text takes its preferred height. Point 3 has no
 * introduction and serves as the case that changes nothing.
 */
#include "viewers/content_introduction_manager.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/toolkit/image.h"
#include "viewer_fixture.h"

namespace hv {
namespace {

class ContentIntroductionManagerTest : public test::ViewerTest {
 protected:
  ContentIntroductionManagerTest() {
    Register("Introduction", [this](Scene& s) {
      screen_ = s.CreateRoot("Introduction root")->CreateChild("Display", false);
      manager_ = screen_->AddComponent<ContentIntroductionManager>();
      manager_->_interestPoint = &slot();
      manager_->_backgroundImage = screen_->CreateChild("Background")->AddComponent<Image>();
      manager_->_characterImage = screen_->CreateChild("Character")->AddComponent<Image>();
      manager_->_mainText = FittedText(*screen_->CreateChild("Bubble"), 600);
      manager_->_contentSizeFitter =
          manager_->_mainText->scene_object().GetComponent<ContentSizeFitter>();
    });
    Load("Introduction");
  }

  // The manager acts on activation, so the screen goes off, the slot changes, and only then does
  // the screen come on again.
  void Show(int id) {
    screen_->SetActive(false);
    MakeCurrent(id);
    screen_->SetActive(true);
  }
  ContentSizeFitter& fitter() { return *manager_->_contentSizeFitter; }
  const std::string& ShownText() { return manager_->_mainText->TextComponent()->text(); }
  float TextHeight() {
    return manager_->_mainText->scene_object().GetComponent<RectTransform>()->size().y;
  }

  SceneObject* screen_ = nullptr;
  ContentIntroductionManager* manager_ = nullptr;
};

TEST_F(ContentIntroductionManagerTest, EachShowingFillsTheScreenAndSizesTheTextAtTheFramesEnd) {
  Show(1);
  // This step lets the first text reach its final height, so the comparison at the end is between
  // two sized texts.
  Step();
  const float short_height = TextHeight();

  Show(2);
  EXPECT_EQ(manager_->_mainText->TextKey(), "intro_2");
  EXPECT_EQ(ShownText(), TextOf("intro_2"));
  EXPECT_EQ(manager_->_backgroundImage->sprite(), ip(2)._contentIntroduction->_backgroundImage);
  EXPECT_EQ(manager_->_characterImage->sprite(), ip(2)._contentIntroduction->_characterImage);
  EXPECT_FALSE(fitter().enabled());
  Step();
  EXPECT_TRUE(fitter().enabled());
  EXPECT_FLOAT_EQ(TextHeight(), manager_->_mainText->TextComponent()->preferred_size().y);
  EXPECT_GT(TextHeight(), short_height);
}

TEST_F(ContentIntroductionManagerTest, WithoutAnIntroductionThePreviousOneStays) {
  Show(1);
  Step();
  Show(3);
  // The fitter being on straight after Show, with no step between, means that no sizing pass was
  // started.
  EXPECT_TRUE(fitter().enabled());
  EXPECT_EQ(manager_->_mainText->TextKey(), "intro_1");
  EXPECT_EQ(ShownText(), TextOf("intro_1"));
  EXPECT_EQ(manager_->_characterImage->sprite(), ip(1)._contentIntroduction->_characterImage);
}

// The screen goes away before the frame ends, so hiding itself must restore the fitter, or it
// would stay off.
TEST_F(ContentIntroductionManagerTest, HidingTheScreenWithinTheFrameLeavesTheFitterOn) {
  Show(1);
  ASSERT_FALSE(fitter().enabled());
  screen_->SetActive(false);
  EXPECT_TRUE(fitter().enabled());
}

}  // namespace
}  // namespace hv
