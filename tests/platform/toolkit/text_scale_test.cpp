#include <gtest/gtest.h>

#include <limits>

#include "platform/core/scene_changes.h"
#include "platform/toolkit/content_size_fitter.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/text_layout.h"
#include "toolkit_fixture.h"

namespace hv {
namespace {

// The visitor's text size over every text: what is drawn, measured and fitted grows with it.
class TextScaleTest : public test::ToolkitTest {
 protected:
  void TearDown() override {
    Text::SetTextScale(1);
    ToolkitTest::TearDown();
  }

  Text* Label(const std::string& text, Rect area, int font_size) {
    Text* label = nullptr;
    Register("S", [&](Scene& s) {
      SceneObject* o = test::MakeElement(*test::MakeCanvas(s), "Label", area, false);
      label = o->AddComponent<Text>();
      label->SetText(text);
      label->SetFontSize(font_size);
    });
    Load("S");
    Step();
    return label;
  }
};

TEST_F(TextScaleTest, TheScaleStaysBetweenTheDesignedSizeAndTwiceIt) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct { float asked, kept; } cases[] = {{1.5f, 1.5f}, {2, 2}, {3, 2}, {0.5f, 1}, {nan, 1}};
  for (const auto& c : cases) {
    Text::SetTextScale(c.asked);
    EXPECT_FLOAT_EQ(Text::text_scale(), c.kept) << c.asked;
  }
}

TEST_F(TextScaleTest, ATextIsDrawnMeasuredAndWrappedAtItsScaledSize) {
  Text* label = Label("Battery saving mode", {0, 0, 300, 40}, 20);
  auto* fitter = label->scene_object().AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::kPreferredSize);
  fitter->Fit();
  const float one_line = TextLayout::Make("x", 20, 0).line_height();
  ASSERT_EQ(label->preferred_size().y, one_line) << "one line at the designed size";

  const auto before = SceneChanges::count();
  Text::SetTextScale(2);
  EXPECT_GT(SceneChanges::count(), before) << "what lies where may have moved";
  EXPECT_EQ(label->font_size(), 20) << "the authored size is kept";
  EXPECT_EQ(label->scaled_font_size(), 40);
  EXPECT_EQ(label->shown_font_size(), 40);
  const TextLayout wrapped = TextLayout::Make("Battery saving mode", 40, 300);
  ASSERT_GT(wrapped.lines().size(), 1u);
  EXPECT_EQ(label->preferred_size().y, wrapped.height());
  Step();
  EXPECT_EQ(label->scene_object().GetComponent<RectTransform>()->size().y, wrapped.height())
      << "a box fitted to its text follows";

  Text::SetTextScale(1.25f);
  EXPECT_EQ(label->scaled_font_size(), 25);
}

TEST_F(TextScaleTest, ABestFitShrinksALargerTextNoFurtherThanItsDesignedMinimum) {
  // One word, as wide as its box at the designed size: no larger size holds it.
  const float width = TextLayout::Make("Introduction", 20, 0).width() + 1;
  Text* label = Label("Introduction", {0, 0, width, 200}, 20);
  label->SetBestFit(14);
  Text::SetTextScale(2);
  EXPECT_EQ(label->shown_font_size(), 20) << "back to the designed size, the word whole";

  // Where even that does not hold it, the minimum as authored.
  label->scene_object().GetComponent<RectTransform>()->SetSizeDelta({width / 3, 200});
  EXPECT_EQ(label->shown_font_size(), 14);
}

}  // namespace
}  // namespace hv
