#include <gtest/gtest.h>

#include <limits>

#include "platform/toolkit/aspect_ratio_fitter.h"
#include "platform/toolkit/column_fitter.h"
#include "platform/toolkit/content_size_fitter.h"
#include "platform/toolkit/layout_rebuilder.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/text_layout.h"
#include "toolkit_fixture.h"

namespace hv::test {
namespace {

using FitMode = ContentSizeFitter::FitMode;
using AspectMode = AspectRatioFitter::AspectMode;

// Texts are measured with the built-in font at size 20: "Hello world" is about 110 px wide,
// "Hello" and "world" each fit in 60 px, and a line is about 23 px high.
class LayoutTest : public ToolkitTest {
 protected:
  // A wrap width of 0 means no wrapping, so this is the width of the longest line as written.
  static float WidthOf(const char* text) { return TextLayout::Make(text, 20, 0).width(); }
  static float Line() { return TextLayout::Make("x", 20, 0).line_height(); }

  // A label of `width` x 10 px at the top left of a full-screen canvas.
  Text* MakeLabel(SceneObject& parent, const std::string& name, float width) {
    SceneObject* o = parent.CreateChild(name);
    auto* rect = o->AddComponent<RectTransform>();
    // With both anchors on one point the size delta is the size itself, and the pivot at the top
    // left makes a label grow to the right and downwards.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({width, 10});
    auto* text = o->AddComponent<Text>();
    text->SetFontSize(20);
    return text;
  }
  static Vector2 SizeOf(const Component& c) {
    return c.scene_object().GetComponent<RectTransform>()->size();
  }
};

TEST_F(LayoutTest, ContentSizeFitterSizesATextToItsLinesAndWrapsToAFixedWidth) {
  struct Case {
    const char* text;
    float width;
    FitMode horizontal;
    FitMode vertical;
    Vector2 expected;
  };
  const float hello = WidthOf("Hello world");
  // The cases rely on this range: the text must be wider than the 100 px box yet break into just
  // two lines at 60 px. A font with other metrics fails here first, where the cause is plain.
  ASSERT_GT(hello, 100);
  ASSERT_LT(hello, 120);
  // An axis left unconstrained keeps its starting value, so the 10 in some results is the height
  // given by MakeLabel. An empty text prefers no height at all, not one line.
  const Case cases[] = {
      // Free to choose its width, a text takes its longest line even from a narrower box.
      {"Hello world", 100, FitMode::kPreferredSize, FitMode::kPreferredSize, {hello, Line()}},
      {"ab\ncdef",
       300,
       FitMode::kPreferredSize,
       FitMode::kPreferredSize,
       {WidthOf("cdef"), 2 * Line()}},
      // A fixed width wraps: "Hello world" in 60 px is two lines.
      {"Hello world", 60, FitMode::kUnconstrained, FitMode::kPreferredSize, {60, 2 * Line()}},
      {"Hello world", 60, FitMode::kPreferredSize, FitMode::kUnconstrained, {hello, 10}},
      {"", 60, FitMode::kUnconstrained, FitMode::kPreferredSize, {60, 0}},
      {"Hello world", 60, FitMode::kUnconstrained, FitMode::kUnconstrained, {60, 10}},
  };
  std::vector<Text*> labels;
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    for (const Case& c : cases) {
      Text* label = MakeLabel(*canvas, c.text, c.width);
      label->SetText(c.text);
      auto* fitter = label->scene_object().AddComponent<ContentSizeFitter>();
      fitter->SetHorizontalFit(c.horizontal);
      fitter->SetVerticalFit(c.vertical);
      labels.push_back(label);
    }
  });
  Load("S");
  Step();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(SizeOf(*labels[i]), cases[i].expected) << "case " << i;
  }
}

TEST_F(LayoutTest, AForcedRebuildFitsChildrenBeforeTheContainerWithinTheCall) {
  Text* label = nullptr;
  RectTransform* list = nullptr;
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    SceneObject* container = canvas->CreateChild("List");
    list = container->AddComponent<RectTransform>();
    list->SetAnchors({0, 1}, {0, 1});
    list->SetPivot({0, 1});
    list->SetSizeDelta({200, 10});
    // The list has no text of its own, so its preferred height can only come from the row inside
    // it.
    container->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::kPreferredSize);
    label = MakeLabel(*container, "Row", 200);
    label->SetText("one line");
    label->scene_object().AddComponent<ContentSizeFitter>()->SetVerticalFit(
        FitMode::kPreferredSize);
  });
  Load("S");
  Step();
  // The starting point for the rebuild below: both are one line high.
  ASSERT_EQ(list->size(), (Vector2{200, Line()}));

  // 30 characters are about 360 px: two lines in 200 px, then a third for the new line.
  label->SetText(std::string(30, 'x') + "\nlast");
  // There is no Step in between, so the new sizes must come from this call. If the list were
  // fitted before its row, it would still read the old height of one line.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  EXPECT_EQ(SizeOf(*label), (Vector2{200, 3 * Line()}));
  EXPECT_EQ(list->size(), (Vector2{200, 3 * Line()})) << "the container saw its child's new size";

  // A hidden row takes no room.
  label->scene_object().SetActive(false);
  LayoutRebuilder::ForceRebuildAll(scenes());
  // The list shrinks to nothing, not to its original 10 px, because its only child no longer
  // counts.
  EXPECT_EQ(list->size(), (Vector2{200, 0}));
}

TEST_F(LayoutTest, AspectRatioFitterModesAgainstA400By300Parent) {
  struct Case {
    AspectMode mode;
    float ratio;
    Vector2 start;
    Vector2 expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // To fit ratio 2 in 400 by 300, the full width needs a height of 200, which is within 300. For
  // ratio 1 it would need 400, too much, so the height decides and gives 300 by 300. Enveloping
  // picks the other side: ratio 2 takes the full height and becomes 600 wide, ratio 1 takes the
  // full width and becomes 400 high.
  const Case cases[] = {
      {AspectMode::kWidthControlsHeight, 2, {200, 50}, {200, 100}},
      {AspectMode::kHeightControlsWidth, 0.5f, {100, 300}, {150, 300}},
      {AspectMode::kFitInParent, 2, {10, 10}, {400, 200}},
      {AspectMode::kFitInParent, 1, {10, 10}, {300, 300}},
      {AspectMode::kEnvelopeParent, 2, {10, 10}, {600, 300}},
      {AspectMode::kEnvelopeParent, 1, {10, 10}, {400, 400}},
      {AspectMode::kNone, 2, {10, 20}, {10, 20}},
      // Ratios that cannot be kept leave the element alone.
      {AspectMode::kWidthControlsHeight, 0, {10, 20}, {10, 20}},
      {AspectMode::kFitInParent, -1, {10, 20}, {10, 20}},
      {AspectMode::kEnvelopeParent, inf, {10, 20}, {10, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "mode " << static_cast<int>(c.mode) << " ratio " << c.ratio);
    // Clears the previous case's scene; panel and picture are then set again as the new one is
    // built.
    scenes().UnloadAllNow();
    RectTransform* panel = nullptr;
    RectTransform* picture = nullptr;
    Register("S", [&](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      SceneObject* p = MakeElement(*canvas, "Panel", {100, 100, 400, 300});
      panel = p->GetComponent<RectTransform>();
      picture =
          MakeElement(*p, "Picture", {0, 0, c.start.x, c.start.y})->GetComponent<RectTransform>();
      auto* fitter = picture->scene_object().AddComponent<AspectRatioFitter>();
      fitter->SetAspectRatio(c.ratio);
      fitter->SetMode(c.mode);
    });
    Load("S");
    Step();
    EXPECT_EQ(picture->size(), c.expected);
    // Only the two parent modes place the element as well as size it, and only with a ratio they
    // can keep. In the other cases the position is not checked.
    if (c.mode == AspectMode::kFitInParent || c.mode == AspectMode::kEnvelopeParent) {
      if (c.ratio > 0 && c.ratio != inf) {
        EXPECT_EQ(picture->screen_rect().center(), panel->screen_rect().center());
      }
    }
  }
}

TEST_F(LayoutTest, AnEnvelopingPictureFollowsANewScreenSizeAtTheNextFrame) {
  RectTransform* picture = nullptr;
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    picture = MakeElement(*canvas, "Feed", {0, 0, 10, 10})->GetComponent<RectTransform>();
    auto* fitter = picture->scene_object().AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(4.0f / 3.0f);
    fitter->SetMode(AspectMode::kEnvelopeParent);
  });
  Load("S");
  Step();
  // On the 1080 by 1920 screen the full width would give a height of only 810, so the height
  // decides: 1920 * 4 / 3 = 2560.
  EXPECT_EQ(picture->size(), (Vector2{2560, 1920}));

  // Nothing on the picture or its fitter is touched, so the next frame has to notice the new
  // screen size by itself.
  Screen::SetSize(1920, 1080);
  Step();
  // Now the width decides: 1920 * 3 / 4 = 1440 covers the height of 1080, and the extra 360 px are
  // shared equally above and below.
  EXPECT_EQ(picture->size(), (Vector2{1920, 1440}));
  EXPECT_EQ(picture->screen_rect().center(), (Vector2{960, 540}));
}

}  // namespace
}  // namespace hv::test

namespace hv::test {
namespace {

TEST_F(LayoutTest, ABestFitTextShrinksToItsBoxDownToItsMinimumAndNoFurther) {
  struct Case {
    const char* text;
    float width;
    int min_size;
    bool shrinks;
  };
  // A box one line of size 20 high.
  const float height = Line();
  const Case cases[] = {
      {"Hello", 200, 10, false},      // fits as it is
      {"Hello world", 80, 10, true},  // a smaller size fits it on one line
      {"Hello world", 80, 0, false},  // no best fit: drawn at its size, wrapped
      {"Hello world", 5, 15, true},   // nothing fits: the minimum
  };
  std::vector<Text*> labels;
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    for (const Case& c : cases) {
      Text* label = MakeLabel(*canvas, c.text, c.width);
      // Replaces the 10 px height from MakeLabel, in which not even one line of size 20 would fit.
      label->scene_object().GetComponent<RectTransform>()->SetSizeDelta({c.width, height});
      label->SetText(c.text);
      label->SetBestFit(c.min_size);
      labels.push_back(label);
    }
  });
  Load("S");
  Step();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Case& c = cases[i];
    const int shown = labels[i]->shown_font_size();
    SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(c.width));
    if (!c.shrinks) {
      EXPECT_EQ(shown, 20);
      continue;
    }
    EXPECT_LT(shown, 20);
    EXPECT_GE(shown, c.min_size);
    // The text is laid out again at the size shown, with the box's width as the wrap width, to
    // check the fit independently of the label.
    const TextLayout at = TextLayout::Make(c.text, static_cast<float>(shown), c.width);
    if (shown > c.min_size) {
      EXPECT_LE(at.width(), c.width);
      EXPECT_LE(at.height(), height);
      // The largest size that fits: one more does not.
      const TextLayout above = TextLayout::Make(c.text, static_cast<float>(shown + 1), c.width);
      EXPECT_TRUE(above.width() > c.width || above.height() > height);
    } else {
      // At the minimum the text may overflow: no size from 15 up fits "Hello world" into 5 px, so
      // only the size itself is checked.
      EXPECT_EQ(shown, c.min_size);
    }
  }
}

}  // namespace
}  // namespace hv::test

namespace hv::test {
namespace {

TEST_F(LayoutTest, AnEnvelopeKeepsItsFocusAsNearTheMiddleAsCoveringAllows) {
  struct Case {
    Vector2 focus;
    Vector2 centre;  // of the 600 x 300 picture over the 400 x 300 panel centred at (300, 250)
  };
  const Case cases[] = {
      {{0.5f, 0.5f}, {300, 250}},  // the default: centred
      {{0.4f, 0.5f}, {360, 250}},  // the point at 40 % moves to the middle
      {{0, 0.5f}, {400, 250}},     // the left edge stops at the panel's edge
      {{1, 1}, {200, 250}},        // and the right one; no room up or down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "focus " << c.focus.x << ", " << c.focus.y);
    scenes().UnloadAllNow();
    RectTransform* picture = nullptr;
    Register("S", [&](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      SceneObject* p = MakeElement(*canvas, "Panel", {100, 100, 400, 300});
      picture = MakeElement(*p, "Picture", {0, 0, 10, 10})->GetComponent<RectTransform>();
      auto* fitter = picture->scene_object().AddComponent<AspectRatioFitter>();
      fitter->SetAspectRatio(2);
      fitter->SetMode(AspectMode::kEnvelopeParent);
      fitter->SetFocus(c.focus);
    });
    Load("S");
    Step();
    EXPECT_EQ(picture->size(), (Vector2{600, 300}));
    EXPECT_EQ(picture->screen_rect().center(), c.centre);
  }
}

TEST_F(LayoutTest, AColumnFillsTheScreenUpToItsWidestAndIsCentredBeyond) {
  struct Case {
    Vector2 screen;
    Rect column;
  };
  const Case cases[] = {
      {{1080, 2340}, {0, 0, 1080, 2340}},    // a tall phone: the whole screen
      {{1440, 1920}, {0, 0, 1440, 1920}},    // exactly 3:4
      {{1920, 1920}, {240, 0, 1440, 1920}},  // a square window: a centred 3:4 column
  };
  RectTransform* root = nullptr;
  RectTransform* corner = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.x << " x " << c.screen.y);
    scenes().UnloadAllNow();
    Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    Register("S", [&](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      canvas->AddComponent<ColumnFitter>();
      root = canvas->GetComponent<RectTransform>();
      corner = MakeElement(*canvas, "Corner", {0, 0, 10, 10})->GetComponent<RectTransform>();
    });
    Load("S");
    Step();
    EXPECT_EQ(root->screen_rect(), c.column);
    EXPECT_EQ(corner->screen_rect().x, c.column.x) << "children are laid out in the column";
  }
  // A screen that turns is followed at the next frame.
  Screen::SetSize(1080, 1920);
  Step();
  EXPECT_EQ(root->screen_rect(), (Rect{0, 0, 1080, 1920}));
}

TEST_F(LayoutTest, AnEllipsisEndsTheLastLineThatFitsAndLeavesAFittingTextWhole) {
  struct Case {
    const char* text;
    float width;
    int lines;  // the box's height in lines
    const char* shown;
  };
  const Case cases[] = {
      {"Hello world", 200, 1, "Hello world"},              // fits
      {"Hello world", 80, 2, "Hello world"},               // fits on two lines
      {"Hello world again", 80, 2, "Hello\nworld\u2026"},  // the third line goes
      {"Hello world", 80, 1, "Hello\u2026"},               // the space before the ellipsis goes
      {"Hello", 44, 1, "H\u2026"},  // a word too long for its box, cut where it must be
  };
  std::vector<Text*> labels;
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    for (const Case& c : cases) {
      Text* label = MakeLabel(*canvas, c.text, c.width);
      label->scene_object().GetComponent<RectTransform>()->SetSizeDelta(
          {c.width, Line() * static_cast<float>(c.lines)});
      label->SetText(c.text);
      label->SetEllipsis(true);
      labels.push_back(label);
    }
  });
  Load("S");
  Step();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(c.width));
    const std::string shown = labels[i]->shown_text();
    EXPECT_EQ(shown, c.shown);
    if (shown == c.text) continue;
    const TextLayout layout = TextLayout::Make(shown, 20, c.width);
    EXPECT_LE(layout.lines().size(), static_cast<std::size_t>(c.lines)) << shown;
    EXPECT_LE(layout.width(), c.width) << shown;
    EXPECT_TRUE(shown.ends_with("\u2026")) << shown;
    EXPECT_EQ(labels[i]->text(), c.text) << "what is read aloud stays whole";
  }
}

}  // namespace
}  // namespace hv::test

namespace hv::test {
namespace {

TEST_F(LayoutTest, ABestFitShrinksAWordTooWideForItsBoxRatherThanBreakingIt) {
  const float width = WidthOf("Introduction") * 0.8f;
  Text* label = nullptr;
  Register("S", [&](Scene& s) {
    label = MakeLabel(*MakeCanvas(s), "Tab", width);
    // Room for three lines: the broken word would fit in height.
    label->scene_object().GetComponent<RectTransform>()->SetSizeDelta({width, Line() * 3});
    label->SetText("Introduction");
    label->SetBestFit(10);
  });
  Load("S");
  Step();
  const int shown = label->shown_font_size();
  EXPECT_LT(shown, 20);
  EXPECT_LE(TextLayout::Make("Introduction", static_cast<float>(shown), 0).width(), width);
  EXPECT_EQ(TextLayout::Make("Introduction", static_cast<float>(shown), width).lines().size(), 1u);
}

}  // namespace
}  // namespace hv::test
