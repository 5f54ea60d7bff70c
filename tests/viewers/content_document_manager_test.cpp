/*
 * Shows documents on a screen with a picture and a scrollable text, and checks what changes on
 * each showing. The manager reads the shared slot when the screen turns active, fills in the
 * picture and text, scrolls to the top and switches the size fitter off until the frame ends.
 * Points 1 and 2 have a document and point 3 has none, which covers the case where the screen is
 * left alone.
 */
#include "viewers/content_document_manager.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/scroll_view.h"
#include "viewer_fixture.h"

namespace hv {
namespace {

using Languages = LanguageManager::Languages;

class ContentDocumentManagerTest : public test::ViewerTest {
 protected:
  ContentDocumentManagerTest() {
    Register("Document", [this](Scene& s) {
      screen_ = s.CreateRoot("Document root")->CreateChild("Display", false);
      manager_ = screen_->AddComponent<ContentDocumentManager>();
      manager_->_interestPoint = &slot();
      manager_->_mainImage = screen_->CreateChild("Picture")->AddComponent<Image>();
      SceneObject* viewport = screen_->CreateChild("Viewport");
      viewport->AddComponent<RectTransform>()->SetSizeDelta({1000, 800});
      manager_->_scrollRect = viewport->AddComponent<ScrollView>();
      manager_->_mainText = FittedText(*viewport, 1000);
      manager_->_contentSizeFitter =
          manager_->_mainText->scene_object().GetComponent<ContentSizeFitter>();
      manager_->_scrollRect->SetContent(
          manager_->_mainText->scene_object().GetComponent<RectTransform>());
    });
    Load("Document");
  }

  // Hiding first makes the last line a fresh activation, and the slot has to be filled before it
  // because that is when the manager reads it.
  void Show(int id) {
    screen_->SetActive(false);
    MakeCurrent(id);
    screen_->SetActive(true);
  }
  ScrollView& scroll() { return *manager_->_scrollRect; }
  ContentSizeFitter& fitter() { return *manager_->_contentSizeFitter; }
  const std::string& ShownText() { return manager_->_mainText->TextComponent()->text(); }
  // How far the text's top is above the viewport's top.
  float ScrolledBy() {
    // Rect y is the lower edge, so y + height is the top. A content from -400 to 800 in a view
    // from 0 to 800 gives 0; moved up by 400, it gives 400.
    Rect content = scroll().content()->screen_rect();
    Rect view = scroll().viewport()->screen_rect();
    return (content.y + content.height) - (view.y + view.height);
  }

  SceneObject* screen_ = nullptr;
  ContentDocumentManager* manager_ = nullptr;
};

TEST_F(ContentDocumentManagerTest, ASecondDocumentIsShownFromItsTopAndOneWithoutLeavesTheScreen) {
  Show(1);
  // The text gets its height at the end of the frame, and without that there would be nothing to
  // scroll through.
  Step();
  scroll().SetVerticalNormalizedPosition(0);  // read down to the end
  ASSERT_GT(ScrolledBy(), 0);

  Show(2);
  EXPECT_EQ(scroll().vertical_normalized_position(), 1);
  EXPECT_EQ(ShownText(), TextOf("doc_2"));
  EXPECT_EQ(manager_->_mainImage->sprite(), ip(2)._contentDocument->_mainImage);
  Step();
  EXPECT_FLOAT_EQ(ScrolledBy(), 0);

  // A position that is neither top nor bottom shows that point 3 does not touch the scroll.
  scroll().SetVerticalNormalizedPosition(0.25f);
  const float scrolled = ScrolledBy();
  Show(3);
  EXPECT_TRUE(fitter().enabled());  // no layout pass started
  EXPECT_EQ(scroll().vertical_normalized_position(), 0.25f);
  EXPECT_FLOAT_EQ(ScrolledBy(), scrolled);
  EXPECT_EQ(ShownText(), TextOf("doc_2"));
  EXPECT_EQ(manager_->_mainImage->sprite(), ip(2)._contentDocument->_mainImage);
}

TEST_F(ContentDocumentManagerTest, TheFitterRestsUntilTheFramesEndThenTheTextIsSized) {
  Show(2);
  const float short_height = scroll().content()->size().y;
  Show(1);
  EXPECT_FALSE(fitter().enabled());
  Step();
  EXPECT_TRUE(fitter().enabled());
  const float height = scroll().content()->size().y;
  EXPECT_FLOAT_EQ(height, manager_->_mainText->TextComponent()->preferred_size().y);
  EXPECT_GT(height, short_height);

  // A language change goes through the key alone.
  language().LoadLanguage(Languages::french);
  EXPECT_EQ(ShownText(), "histoire");
  EXPECT_TRUE(fitter().enabled());
}

// Hiding comes before the frame's end could switch the fitter back on, so the hide has to do it.
// The extra step checks that nothing turns it off afterwards.
TEST_F(ContentDocumentManagerTest, HidingTheScreenWithinTheFrameLeavesTheFitterOn) {
  Show(1);
  ASSERT_FALSE(fitter().enabled());
  screen_->SetActive(false);
  EXPECT_TRUE(fitter().enabled());
  Step();
  EXPECT_TRUE(fitter().enabled());
}

}  // namespace
}  // namespace hv
