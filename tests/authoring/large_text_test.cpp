#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "authoring/scenes/scrolling_column.h"
#include "authoring/visit_app_fixture.h"
#include "platform/core/scene_object.h"
#include "platform/render/screen.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/keyboard_focus.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/text_layout.h"

namespace hv::test {
namespace {

// The demo at twice the designed text size, the phone's own setting, on a phone of 390 × 844.
class LargeTextTest : public VisitAppTest {
 protected:
  void SetUp() override {
    Screen::SetPixelSize(390, 844);
    system().SetSystemTextScale(2);
    StartDemo();
    WaitForSplash();
    Step(2);
  }
  void TearDown() override {
    VisitAppTest::TearDown();
    Text::SetTextScale(1);
  }

  // Where a text's lines are drawn in its rectangle, as its alignment puts them.
  static Rect Inked(const hv::Text& text, Rect box) {
    const TextLayout layout =
        TextLayout::Make(text.shown_text(), static_cast<float>(text.shown_font_size()), box.width);
    const float width = layout.width(), height = layout.height();
    const int column = static_cast<int>(text.alignment()) % 3;
    const int row = static_cast<int>(text.alignment()) / 3;
    const float x = box.x + (box.width - width) * static_cast<float>(column) / 2;
    const float y =
        box.y + box.height - height - (box.height - height) * static_cast<float>(row) / 2;
    return {x, y, width, height};
  }
  static bool Overlap(Rect a, Rect b) {
    const float slack = 0.5f;
    return a.x + a.width > b.x + slack && b.x + b.width > a.x + slack &&
           a.y + a.height > b.y + slack && b.y + b.height > a.y + slack;
  }
  static Rect Intersection(Rect a, Rect b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.x + a.width, b.x + b.width) - x),
            std::max(0.0f, std::min(a.y + a.height, b.y + b.height) - y)};
  }
  // The part of the screen a scroll view above `object` shows, or the whole screen.
  static Rect ShownArea(const SceneObject& object) {
    Rect area{0, 0, 1e9f, 1e9f};
    for (const SceneObject* o = object.parent(); o; o = o->parent()) {
      if (const auto* scroll = o->GetComponent<ScrollView>()) {
        if (const RectTransform* viewport = scroll->viewport()) area = viewport->screen_rect();
      }
    }
    return area;
  }

  // Every text shown under `prefix` (and nowhere under `except`), other than what the header
  // strip or a scroll view hides, is drawn at the chosen size with every line inside its box,
  // and no two of them overlap.
  void ExpectReadable(const std::string& what, const std::string& prefix,
                      const std::string& except = "\x01") {
    SCOPED_TRACE(what);
    const float header_bottom =
        Find("Header:Header/Bar/Background")->GetComponent<RectTransform>()->screen_rect().y;
    const bool header = prefix.starts_with("Header:");
    struct Shown {
      std::string path;
      Rect inked;
    };
    std::vector<Shown> shown;
    ElementInspector inspector(scenes());
    for (const ElementInspector::ElementInfo& e : inspector.VisibleElements()) {
      if (!e.path.starts_with(prefix) || e.path.starts_with(except) || e.opacity <= 0) continue;
      const auto* text = e.object->GetComponent<hv::Text>();
      if (!text || text->text().empty()) continue;
      const Rect box = e.object->GetComponent<RectTransform>()->screen_rect();
      const Rect inked = Inked(*text, box);
      const Rect area = ShownArea(*e.object);
      if (!Overlap(inked, area)) continue;
      if (!header && inked.y >= header_bottom) continue;
      const std::string name = e.path + " \"" + text->text() + "\"";
      // Only a best fit draws a text smaller than chosen, and never under two thirds of its
      // designed size (a one-word tab).
      if (text->shown_font_size() < text->scaled_font_size()) {
        EXPECT_GE(text->shown_font_size() * 3, text->font_size() * 2) << name;
      }
      EXPECT_LE(inked.height, box.height + 0.5f) << name << " runs out of its box";
      EXPECT_LE(inked.width, box.width + 0.5f) << name << " runs out of its box";
      // What a scroll view hides of it cannot cover anything.
      const Rect visible = Intersection(inked, area);
      for (const Shown& other : shown) {
        EXPECT_FALSE(Overlap(visible, other.inked)) << name << " overlaps " << other.path;
      }
      shown.push_back({e.path, visible});
    }
    EXPECT_FALSE(shown.empty()) << "no text under " << prefix;
  }

  ScrollingColumn* SettingsColumn() {
    return Find("Settings:Settings/Screen")->GetComponent<ScrollingColumn>();
  }
};

TEST_F(LargeTextTest, EveryScreenOfTheDemoWrapsAndScrollsItsTextsAtTwiceTheSize) {
  ASSERT_FLOAT_EQ(hv::Text::text_scale(), 2);
  ExpectReadable("the header on the map", "Header:", "Header:Header/Bar/Menu");

  // The list's long names wrap onto rows that grow, and a swipe brings its last rows up.
  Tap("Header:Header/Bar/List");
  Step(30);
  ExpectReadable("the list", "Header:Header/Bar/Menu/");
  SceneObject* rows = Find("Header:Header/Bar/Menu/Rows");
  auto* list_scroll = rows->GetComponent<ScrollView>();
  float tallest = 0;
  for (std::size_t i = 0; i < rows->child_count(); ++i) {
    tallest = std::max(tallest, rows->child(i)->GetComponent<RectTransform>()->size().y);
  }
  EXPECT_GT(tallest, 140) << "no row grew to its wrapped name";
  for (int i = 0; i < 10 && list_scroll->vertical_normalized_position() > 0; ++i) {
    Drag({540, 400}, {540, 1000}, 10);
  }
  EXPECT_FLOAT_EQ(list_scroll->vertical_normalized_position(), 0);
  ExpectReadable("the list, scrolled", "Header:Header/Bar/Menu/");
  const Rect last =
      rows->child(rows->child_count() - 1)->GetComponent<RectTransform>()->screen_rect();
  const Rect viewport = list_scroll->viewport()->screen_rect();
  EXPECT_GE(last.y, viewport.y - 0.5f) << "the last row is whole in the list";
  EXPECT_LE(last.y + last.height, viewport.y + viewport.height + 0.5f);
  Tap("Header:Header/Bar/List");
  Step(30);

  Tap("Header:Header/Bar/Settings");
  Step(2);
  ExpectReadable("the settings", "Settings:Settings/Screen/",
                 "Settings:Settings/Screen/Delete panel");
  // They run past the screen; a swipe brings the rest up, the close button last.
  ScrollingColumn* column = SettingsColumn();
  ASSERT_GT(column->overflow(), 0);
  for (int i = 0; i < 5 && column->scroll() < column->overflow(); ++i) {
    Drag({195, 150}, {195, 750}, 10);
  }
  EXPECT_FLOAT_EQ(column->scroll(), column->overflow());
  ExpectReadable("the settings, scrolled", "Settings:Settings/Screen/",
                 "Settings:Settings/Screen/Delete panel");
  EXPECT_TRUE(CanBePressed("Settings:Settings/Screen/Close"));
  Tap("Settings:Settings/Screen/Delete");
  Step();
  ExpectReadable("the erase question", "Settings:Settings/Screen/Delete panel/");
  EXPECT_TRUE(CanBePressed("Settings:Settings/Screen/Delete panel/Cancel"));
  Tap("Settings:Settings/Screen/Delete panel/Cancel");
  Tap("Settings:Settings/Screen/Close");
  Step(2);

  Tap("Main:Map/Point 1");
  Step(2);
  ExpectReadable("the introduction", "Introduction:");
  ExpectReadable("the content buttons", "InterestPoint:");
  Tap("InterestPoint:InterestPoint/Screen/Document");
  Step(2);
  ExpectReadable("the document", "Document:");
  Tap("InterestPoint:InterestPoint/Screen/360");
  Step(30);
  ExpectReadable("the 360 view", "360:");
  Tap("InterestPoint:InterestPoint/Screen/Game");
  Step(30);
  const std::string quiz = "Quiz Gate:Quiz Gate/Screen/";
  ExpectReadable("the quiz's introduction", quiz + "Introduction/");
  Tap(quiz + "Introduction/Start");
  Step(2);
  ExpectReadable("the quiz", quiz, quiz + "Introduction");
  EXPECT_TRUE(CanBePressed(quiz + "Answers/Answer 1"));
}

TEST_F(LargeTextTest, EveryGameOfTheDemoKeepsItsTextsInTheirBoxesAtTwiceTheSize) {
  const struct {
    int point;
    std::string scene;
    // The memory's countdown is drawn in pictures: once started it shows no text.
    bool texts_once_started = true;
  } games[] = {
      {6, "Selfie Belfry Square"}, {7, "Memory Cellar", false}, {8, "Bell Belfry"},
      {9, "Blazons Hall"},         {10, "Chapel Window"},       {11, "Weavers Words"},
      {12, "Orchard Tree"},
  };
  for (const auto& game : games) {
    const std::string screen = game.scene + ":" + game.scene + "/Screen/";
    Tap("Main:Map/Point " + std::to_string(game.point));
    Step(2);
    Tap("InterestPoint:InterestPoint/Screen/Game");
    Step(30);
    ExpectReadable(game.scene + ", its introduction", screen + "Introduction/");
    Tap(screen + "Introduction/Start");
    Step(30);
    if (game.texts_once_started) {
      ExpectReadable(game.scene + ", started", screen, screen + "Introduction");
    }
    Tap("Header:Header/Bar/Back");
    Step(30);
  }
}

TEST_F(LargeTextTest, TabScrollsTheSettingsToEveryRowItFocuses) {
  Tap("Header:Header/Bar/Settings");
  Step(2);
  ASSERT_GT(SettingsColumn()->overflow(), 0);
  const Rect screen = Find("Settings:Settings")->GetComponent<RectTransform>()->screen_rect();
  const float header_bottom =
      Find("Header:Header/Bar/Background")->GetComponent<RectTransform>()->screen_rect().y;
  KeyboardFocus focus(pointer());
  focus.Update(scenes());
  std::vector<std::string> seen;
  float deepest = 0;
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(focus.Press(KeyboardFocus::Key::kNext, scenes()));
    Step();
    focus.Update(scenes());
    const std::string name = focus.focused_name().value_or("");
    if (!seen.empty() && name == seen.front()) break;
    seen.push_back(name);
    deepest = std::max(deepest, SettingsColumn()->scroll());
    const Rect ring = *focus.ring();
    SCOPED_TRACE(name);
    EXPECT_GE(ring.y, screen.y - 0.5f);
    EXPECT_LE(ring.y + ring.height, screen.y + screen.height + 0.5f);
    // Either one of the header's own buttons or a row wholly below the strip.
    const bool in_header = ring.y >= header_bottom - 0.5f;
    if (!in_header) {
      EXPECT_LE(ring.y + ring.height, header_bottom + 0.5f) << "under the header";
    }
  }
  EXPECT_GT(seen.size(), 8u) << "Tab went round the header and the settings";
  EXPECT_GT(deepest, 0) << "the rows scrolled to bring the lower ones up";
  EXPECT_LT(SettingsColumn()->scroll(), deepest) << "and back down to the first ones";
}

TEST_F(LargeTextTest, BackToTheDesignedSizeTheSettingsTakeTheirAuthoredPlaces) {
  Tap("Header:Header/Bar/Settings");
  Step(2);
  SceneObject* delete_button = Find("Settings:Settings/Screen/Delete");
  const Rect large = delete_button->GetComponent<RectTransform>()->screen_rect();
  // Down to the designed size, one step at a time, from the settings themselves.
  for (int i = 0; i < 4; ++i) Tap("Settings:Settings/Screen/Text size/Smaller");
  Step(2);
  EXPECT_FLOAT_EQ(hv::Text::text_scale(), 1);
  EXPECT_EQ(preferences().GetInt("TextSize", -1), 100);
  EXPECT_EQ(SettingsColumn()->overflow(), 0);
  const Rect designed = delete_button->GetComponent<RectTransform>()->screen_rect();
  EXPECT_NE(designed.y, large.y);
  EXPECT_EQ(delete_button->GetComponent<RectTransform>()->size().y, 140) << "its authored height";
  EXPECT_TRUE(CanBePressed("Settings:Settings/Screen/Close"));
}

}  // namespace
}  // namespace hv::test
