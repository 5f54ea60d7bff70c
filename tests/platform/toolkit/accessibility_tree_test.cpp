#include "platform/toolkit/accessibility_tree.h"

#include <gtest/gtest.h>

#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/announcements.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/frame_builder.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/toggle.h"
#include "platform/toolkit/toggle_group.h"
#include "toolkit_fixture.h"

namespace hv::test {
namespace {

// "Menu" (children placed in their parents): a backdrop, a title, a picture button with a label, a
// text button, a list of two toggles in a group, a lone toggle and a panel that fades.
class AccessibilityTreeTest : public ToolkitTest {
 protected:
  void SetUp() override {
    Register("Menu", [this](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      backdrop_ = MakeElement(*canvas, "Backdrop", {0, 0, 1080, 1920});  // no label: not read
      title_ = MakeElement(*canvas, "Title", {0, 1800, 1080, 100}, false)->AddComponent<Text>();
      title_->SetText("Orvelanne");
      title_->scene_object().AddComponent<AccessibleLabel>()->SetRole(
          AccessibleLabel::Role::kHeading);
      SceneObject* icon = MakeElement(*canvas, "Settings", {900, 1800, 160, 100});
      icon->AddComponent<Button>();
      MakeElement(*icon, "Icon", {0, 0, 160, 100}, false)->AddComponent<Text>()->SetText("*");
      icon_label_ = icon->AddComponent<AccessibleLabel>();
      icon_label_->SetName("Settings");
      SceneObject* start = MakeElement(*canvas, "Start", {100, 100, 300, 100});
      start_ = start->AddComponent<Button>();
      MakeElement(*start, "Number", {0, 0, 50, 100}, false)->AddComponent<Text>()->SetText("2");
      MakeElement(*start, "Name", {50, 0, 250, 100}, false)
          ->AddComponent<Text>()
          ->SetText("The ramparts");
      SceneObject* list = MakeElement(*canvas, "List", {0, 300, 1080, 600}, false);
      list->AddComponent<ScrollView>();
      auto* group = list->AddComponent<ToggleGroup>();
      for (int i = 0; i < 2; ++i) {
        SceneObject* row = MakeElement(*list, "Row", {0, 200.0f * i, 1080, 200});
        MakeElement(*row, "Label", {0, 0, 1080, 200}, false)
            ->AddComponent<Text>()
            ->SetText(i == 0 ? "French" : "English");
        rows_[i] = row->AddComponent<Toggle>();
        rows_[i]->SetGroup(group);
      }
      lone_ = MakeElement(*canvas, "Sound", {0, 1000, 200, 100})->AddComponent<Toggle>();
      SceneObject* panel = MakeElement(*canvas, "Panel", {0, 1200, 1080, 400}, false);
      panel_ = panel->AddComponent<ElementGroup>();
      MakeElement(*panel, "Note", {0, 0, 1080, 400}, false)
          ->AddComponent<Text>()
          ->SetText("Closed on Mondays");
    });
    Load("Menu");
  }

  AccessibilityTree tree_;
  Text* title_ = nullptr;
  AccessibleLabel* icon_label_ = nullptr;
  Button* start_ = nullptr;
  Toggle* rows_[2] = {};
  Toggle* lone_ = nullptr;
  ElementGroup* panel_ = nullptr;
  SceneObject* backdrop_ = nullptr;
};

// Reading order is top to bottom, and left to right along a line, whatever the drawing order:
// the start button is drawn before the list and the panel but read last; a list keeps its rows'
// own order.
TEST_F(AccessibilityTreeTest, ReadsRolesNamesStatesAndBoxesInReadingOrder) {
  rows_[1]->SetIsOn(true);
  start_->SetInteractable(false);
  ASSERT_TRUE(tree_.Update(scenes()));
  EXPECT_EQ(tree_.ToText(),
            "heading \"Orvelanne\" at 0,1800 1080x100\n"
            "button \"Settings\" at 900,1800 160x100\n"
            "text \"Closed on Mondays\" at 0,1200 1080x400\n"
            "button \"\" at 0,1000 200x100\n"
            "list \"\" at 0,300 1080x600\n"
            "  button \"French\" at 0,300 1080x200\n"
            "  button \"English\" selected at 0,500 1080x200\n"
            "button \"2, The ramparts\" disabled at 100,100 300x100\n");
  const auto& nodes = tree_.nodes();
  ASSERT_EQ(nodes.size(), 8u);
  EXPECT_EQ(nodes[5].parent, 4);
  EXPECT_EQ(nodes[6].parent, 4);
  EXPECT_EQ(nodes[7].parent, -1);

  // A lone toggle reads pressed; a panel faded out to nothing is not read at all.
  lone_->SetIsOn(true);
  panel_->SetAlpha(0);
  ASSERT_TRUE(tree_.Update(scenes()));
  EXPECT_TRUE(tree_.nodes()[2].pressed);
  EXPECT_EQ(tree_.nodes().size(), 7u);
  EXPECT_EQ(tree_.ToText().find("Mondays"), std::string::npos);

  // Drawn over everything, the backdrop hides it all where a tap would land: nothing is read.
  backdrop_->SetSiblingIndex(static_cast<int>(backdrop_->parent()->child_count()) - 1);
  ASSERT_TRUE(tree_.Update(scenes()));
  EXPECT_TRUE(tree_.nodes().empty()) << tree_.ToText();
}

// What a tap could not reach is not read: a node whose centre an element drawn above takes. Its
// own children do not hide it; an element that takes no tap, or lies in a group that lets taps
// through, does not either; a covered list takes its rows with it.
TEST_F(AccessibilityTreeTest, ANodeIsHiddenOnlyByWhatATapAtItsCentreWouldReachAbove) {
  SceneObject* canvas = backdrop_->parent();
  // Over the start button's centre (250,150) and then over the list's (540,600).
  SceneObject* cover = MakeElement(*canvas, "Cover", {200, 50, 100, 200});
  auto* cover_image = cover->GetComponent<Image>();
  auto* cover_group = cover->AddComponent<ElementGroup>();
  auto read = [&] {
    tree_.Update(scenes());
    return tree_.ToText();
  };
  const auto reads = [&](const char* what) { return read().find(what) != std::string::npos; };
  EXPECT_FALSE(reads("The ramparts")) << "covered by an element drawn after it";
  EXPECT_TRUE(reads("Settings")) << "elsewhere";

  cover_image->SetRaycastTarget(false);
  EXPECT_TRUE(reads("The ramparts")) << "a picture that takes no tap";
  cover_image->SetRaycastTarget(true);
  cover_group->SetBlocksHits(false);
  EXPECT_TRUE(reads("The ramparts")) << "in a group that lets taps through";
  cover_group->SetBlocksHits(true);
  cover_group->SetAlpha(0);
  EXPECT_FALSE(reads("The ramparts")) << "faded out, but it still takes the tap";
  cover_group->SetAlpha(1);

  // Under the start button, drawn after it: the button's own picture does not hide it.
  cover->SetParent(&start_->scene_object());
  cover->GetComponent<RectTransform>()->SetAnchoredPosition({100, 0});
  ASSERT_EQ(cover->GetComponent<RectTransform>()->screen_rect(), (Rect{200, 100, 100, 200}));
  EXPECT_TRUE(reads("The ramparts")) << "its own child";

  cover->SetParent(canvas);
  cover->GetComponent<RectTransform>()->SetAnchoredPosition({500, 550});
  const std::string text = read();
  EXPECT_TRUE(reads("The ramparts"));
  EXPECT_EQ(text.find("list"), std::string::npos) << text;
  EXPECT_EQ(text.find("French"), std::string::npos) << "went with its list\n" << text;
}

// The tree is walked again only after a change, and each change that alters what is read
// moves its version: a text, a label, a control's state, an element hidden or moved.
TEST_F(AccessibilityTreeTest, IsBuiltAgainOnlyWhenWhatItReadsChanged) {
  ASSERT_TRUE(tree_.Update(scenes()));
  const auto version = tree_.version();
  EXPECT_FALSE(tree_.Update(scenes()));
  Step(3);
  EXPECT_FALSE(tree_.Update(scenes())) << "frames alone change nothing";
  EXPECT_EQ(tree_.version(), version);

  struct Case {
    const char* what;
    std::function<void()> change;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"text", [&] { title_->SetText("Remparts"); }, "heading \"Remparts\""},
      {"label", [&] { icon_label_->SetName("Réglages"); }, "button \"Réglages\""},
      {"state", [&] { start_->SetInteractable(false); }, "ramparts\" disabled"},
      {"hidden", [&] { title_->scene_object().SetActive(false); }, "button \"Réglages\" at"},
      {"moved",
       [&] {
         start_->scene_object().GetComponent<RectTransform>()->SetAnchoredPosition({10, 20});
       },
       "disabled at 10,20 300x100"},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_TRUE(tree_.Update(scenes())) << c.what;
    EXPECT_NE(tree_.ToText().find(c.expected), std::string::npos) << c.what << "\n"
                                                                  << tree_.ToText();
  }
  EXPECT_EQ(tree_.ToText().find("Remparts"), std::string::npos) << "the hidden title";
  EXPECT_EQ(tree_.version(), version + cases.size());

  // A label read from elsewhere (the language shown) is asked again at each walk.
  std::string language_text = "Settings";
  icon_label_->SetNameSource([&] { return language_text; });
  ASSERT_TRUE(tree_.Update(scenes()));
  language_text = "Paramètres";
  title_->SetText("Orvelanne");  // a language change sets texts too
  ASSERT_TRUE(tree_.Update(scenes()));
  EXPECT_NE(tree_.ToText().find("button \"Paramètres\""), std::string::npos);
}

// Walked along the frame builder, the tree reads what its own walk reads, through each change
// that moves what is covered, clipped or faded; a change made after that frame is still read.
TEST_F(AccessibilityTreeTest, AWalkAlongTheFrameReadsWhatItsOwnWalkReads) {
  SceneObject* canvas = backdrop_->parent();
  SceneObject* cover = MakeElement(*canvas, "Cover", {200, 50, 100, 200});
  auto* cover_group = cover->AddComponent<ElementGroup>();
  TextureAtlas atlas;
  AccessibilityTree along;
  auto compare = [&](const char* what) {
    const bool own_changed = tree_.Update(scenes());
    FrameBuilder(atlas, &along).Build(scenes());
    EXPECT_EQ(along.Update(scenes()), own_changed) << what;
    EXPECT_EQ(along.ToText(), tree_.ToText()) << what;
    EXPECT_EQ(along.version(), tree_.version()) << what;
  };
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"the start button covered", [] {}},
      {"a cover that lets taps through", [&] { cover_group->SetBlocksHits(false); }},
      {"over the list",
       [&] {
         cover_group->SetBlocksHits(true);
         cover->GetComponent<RectTransform>()->SetAnchoredPosition({500, 550});
       }},
      {"a row scrolled over the start button, out of its list's viewport",
       [&] {
         cover->SetActive(false);
         rows_[1]->scene_object().GetComponent<RectTransform>()->SetAnchoredPosition({0, -250});
       }},
      {"the panel faded out", [&] { panel_->SetAlpha(0); }},
      {"a control held back by its group",
       [&] { start_->scene_object().AddComponent<ElementGroup>()->SetInteractable(false); }},
      {"the title hidden", [&] { title_->scene_object().SetActive(false); }},
  };
  for (const Case& c : cases) {
    c.change();
    compare(c.what);
  }
  // The row takes no tap outside its viewport, so it hides nothing there.
  EXPECT_NE(tree_.ToText().find("The ramparts\" disabled"), std::string::npos) << tree_.ToText();

  // Built with the frame, then changed before the tree is asked: it walks again.
  icon_label_->SetName("Réglages");
  FrameBuilder(atlas, &along).Build(scenes());
  icon_label_->SetName("Options");
  ASSERT_TRUE(along.Update(scenes()));
  EXPECT_NE(along.ToText().find("button \"Options\""), std::string::npos) << along.ToText();
  // A frame with nothing changed leaves it as it was.
  const auto version = along.version();
  FrameBuilder(atlas, &along).Build(scenes());
  EXPECT_FALSE(along.Update(scenes()));
  EXPECT_EQ(along.version(), version);
}

// Activating a node taps the centre of its box through the pointer, so the button's own click
// runs as from a finger; a disabled one or a text takes nothing. Back presses the last
// pressable control that goes back.
TEST_F(AccessibilityTreeTest, ActivationTapsThroughThePointerAndBackPressesTheLastBackControl) {
  InputEventSystem::AddWithInputModule(*backdrop_->parent());
  int started = 0, settings = 0;
  start_->AddListener([&] { ++started; });
  icon_label_->scene_object().GetComponent<Button>()->AddListener([&] { ++settings; });
  ASSERT_TRUE(tree_.Update(scenes()));
  const std::size_t start = tree_.nodes().size() - 1;  // "2, The ramparts", read last
  ASSERT_EQ(tree_.nodes()[start].name, "2, The ramparts");
  EXPECT_TRUE(tree_.Activate(start, pointer()));
  EXPECT_FALSE(tree_.Activate(0, pointer())) << "a heading";
  EXPECT_FALSE(tree_.Activate(tree_.nodes().size(), pointer()));
  Step(2);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(settings, 0);

  start_->SetInteractable(false);
  ASSERT_TRUE(tree_.Update(scenes()));
  EXPECT_FALSE(tree_.Activate(start, pointer()));
  Step(2);
  EXPECT_EQ(started, 1);

  EXPECT_FALSE(AccessibilityTree::PressBack(scenes())) << "nothing goes back yet";
  icon_label_->SetGoesBack(true);
  auto* start_label = start_->scene_object().AddComponent<AccessibleLabel>();
  start_label->SetGoesBack(true);
  EXPECT_TRUE(AccessibilityTree::PressBack(scenes())) << "the settings: the start is disabled";
  EXPECT_EQ(settings, 1);
  start_->SetInteractable(true);
  EXPECT_TRUE(AccessibilityTree::PressBack(scenes()));
  EXPECT_EQ(started, 2) << "drawn after the settings";
}

// A control described by a text (a player by its transcript) points to that text's node; the
// text printed is its start, and nothing is described by a text that is not read.
TEST_F(AccessibilityTreeTest, AControlDescribedByATextPointsToItsNode) {
  SceneObject* note = panel_->scene_object().child(0);
  auto* label = start_->scene_object().AddComponent<AccessibleLabel>();
  label->SetDescribedBy(note);
  ASSERT_TRUE(tree_.Update(scenes()));
  const auto& nodes = tree_.nodes();
  ASSERT_EQ(nodes.back().name, "2, The ramparts");
  ASSERT_GE(nodes.back().described_by, 0);
  EXPECT_EQ(nodes[static_cast<std::size_t>(nodes.back().described_by)].name, "Closed on Mondays");
  EXPECT_NE(tree_.ToText().find("button \"2, The ramparts\" described by \"Closed on Mondays\" at"),
            std::string::npos)
      << tree_.ToText();

  note->GetComponent<Text>()->SetText(
      "Closed on Mondays, and on the first Sunday of each month from October to March");
  ASSERT_TRUE(tree_.Update(scenes()));
  EXPECT_NE(tree_.ToText().find("described by \"Closed on Mondays, and on the\u2026\" at"),
            std::string::npos)
      << "cut at a space\n"
      << tree_.ToText();

  panel_->SetAlpha(0);
  ASSERT_TRUE(tree_.Update(scenes()));
  EXPECT_EQ(tree_.nodes().back().described_by, -1) << tree_.ToText();
  EXPECT_EQ(tree_.ToText().find("described by"), std::string::npos);
}

// A live panel is said once each time it comes into view, by its first text.
TEST_F(AccessibilityTreeTest, ALivePanelIsSaidWhenItComesIntoView) {
  panel_->scene_object().AddComponent<AccessibleLabel>()->SetLive(true);
  Announcements::Take();
  ASSERT_TRUE(tree_.Update(scenes()));
  EXPECT_EQ(Announcements::Take(), std::vector<std::string>{"Closed on Mondays"});
  title_->SetText("Remparts");
  ASSERT_TRUE(tree_.Update(scenes()));
  EXPECT_TRUE(Announcements::Take().empty()) << "still in view: not said again";
  panel_->scene_object().SetActive(false);
  ASSERT_TRUE(tree_.Update(scenes()));
  panel_->scene_object().SetActive(true);
  ASSERT_TRUE(tree_.Update(scenes()));
  EXPECT_EQ(Announcements::Take(), std::vector<std::string>{"Closed on Mondays"});
}

}  // namespace
}  // namespace hv::test
