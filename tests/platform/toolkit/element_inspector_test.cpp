#include "platform/toolkit/element_inspector.h"

#include <gtest/gtest.h>

#include "platform/toolkit/button.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/toggle.h"
#include "toolkit_fixture.h"

namespace hv::test {
namespace {

class ElementInspectorTest : public ToolkitTest {
 protected:
  // "Menu": Canvas/Panel/{Ok (button with a label), Mode (toggle)}; "Popup": Canvas/Sheet
  // covering the right half of the screen.
  void SetUp() override {
    Register("Menu", [this](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      InputEventSystem::AddWithInputModule(*canvas);
      SceneObject* panel = MakeElement(*canvas, "Panel", {0, 0, 1080, 1920}, false);
      panel_group_ = panel->AddComponent<ElementGroup>();
      SceneObject* ok = MakeElement(*panel, "Ok", {100, 100, 200, 100});
      ok_ = ok->AddComponent<Button>();
      MakeElement(*ok, "Label", {0, 0, 200, 100}, false)->AddComponent<Text>()->SetText("Start");
      mode_ = MakeElement(*panel, "Mode", {700, 100, 200, 100})->AddComponent<Toggle>();
    });
    Register("Popup", [this](Scene& s) {
      // The sheet starts at x = 540. "Ok" ends at 300 and stays free, while "Mode" runs from 700
      // to 900 and is covered.
      popup_ = MakeElement(*MakeCanvas(s), "Sheet", {540, 0, 540, 1920});
    });
    Load("Menu");
  }

  // Makes a new inspector for each use, so a test can load another scene between calls.
  ElementInspector inspector() { return ElementInspector(scenes()); }

  ElementGroup* panel_group_ = nullptr;
  Button* ok_ = nullptr;
  Toggle* mode_ = nullptr;
  SceneObject* popup_ = nullptr;
};

TEST_F(ElementInspectorTest, FindsObjectsByPathAndNamesThemBack) {
  Load("Popup");
  SceneObject* ok = inspector().Find("Canvas/Panel/Ok");
  ASSERT_EQ(ok, &ok_->scene_object());
  EXPECT_EQ(ElementInspector::PathOf(*ok), "Menu:Canvas/Panel/Ok");
  // Both scenes have a "Canvas": the scene name picks one, and the first loaded wins without.
  EXPECT_EQ(inspector().Find("Canvas"), ok->parent()->parent());
  EXPECT_EQ(inspector().Find("Popup:Canvas/Sheet"), popup_);
  EXPECT_EQ(inspector().Find("Canvas/Sheet"), popup_) << "looked for in every loaded scene";
  // A path given by PathOf carries the scene name, so it leads back to the same object even when
  // scenes share root names.
  EXPECT_EQ(inspector().Find(ElementInspector::PathOf(*popup_)), popup_);
  // Covers an empty path, a scene without a path, and a missing child. "Menu:Canvas/Sheet" exists
  // only in the other scene, and a named scene rules that one out. Empty segments aren't skipped,
  // and a path must begin at a root, so "Panel/Ok" fails.
  for (const char* missing : {"", "Popup:", "Canvas/Nope", "Menu:Canvas/Sheet", "Other:Canvas",
                              "Canvas//Ok", "Panel/Ok"}) {
    EXPECT_EQ(inspector().Find(missing), nullptr) << missing;
  }
  // The text belongs to the label below the button, so children are searched too. An element
  // without text gives nullopt, not an empty string.
  EXPECT_EQ(ElementInspector::TextOf(*ok), "Start");
  EXPECT_EQ(ElementInspector::TextOf(mode_->scene_object()), std::nullopt);
}

TEST_F(ElementInspectorTest, VisibilityFollowsActivityGroupsAndColour) {
  SceneObject& ok = ok_->scene_object();
  EXPECT_TRUE(ElementInspector::IsVisible(ok));
  panel_group_->SetAlpha(0);
  EXPECT_FALSE(ElementInspector::IsVisible(ok));
  // Made visible again first, so that the next check fails because of the image's colour alone.
  panel_group_->SetAlpha(0.2f);
  ok.GetComponent<Image>()->SetColor({1, 1, 1, 0});
  EXPECT_FALSE(ElementInspector::IsVisible(ok));
  ok.GetComponent<Image>()->SetColor({1, 1, 1, 0.5f});
  EXPECT_TRUE(ElementInspector::IsVisible(ok));
  // The button itself stays active; an inactive parent is enough to hide it.
  ok.parent()->SetActive(false);
  EXPECT_FALSE(ElementInspector::IsVisible(ok));
}

TEST_F(ElementInspectorTest, CanBePressedOnlyWhenInteractableAndNotCovered) {
  EXPECT_TRUE(inspector().CanBePressed(ok_->scene_object()));
  EXPECT_TRUE(inspector().CanBePressed(mode_->scene_object()));
  EXPECT_FALSE(inspector().CanBePressed(*inspector().Find("Canvas/Panel"))) << "not a control";

  Load("Popup");  // covers the toggle, not the button
  EXPECT_TRUE(inspector().CanBePressed(ok_->scene_object()));
  EXPECT_FALSE(inspector().CanBePressed(mode_->scene_object()));

  // The popup doesn't cover "Ok", so it is the group above the button that makes it unpressable
  // here.
  panel_group_->SetInteractable(false);
  EXPECT_FALSE(inspector().CanBePressed(ok_->scene_object()));
}

TEST_F(ElementInspectorTest, TapGoesThroughThePointerToTheElementsCentre) {
  int clicks = 0;
  ok_->AddListener([&] { ++clicks; });
  ASSERT_TRUE(inspector().Tap("Canvas/Panel/Ok", pointer()));
  EXPECT_EQ(clicks, 0) << "delivered by the next frames";
  Step();
  EXPECT_EQ(clicks, 0) << "the press has its own frame";
  Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(pointer().press_position(), (Vector2{200, 150}));

  EXPECT_FALSE(inspector().Tap("Canvas/Panel/Missing", pointer()));
  Step();
  EXPECT_FALSE(pointer().pressed_this_frame()) << "nothing was queued";

  // A covered control is tapped like a visitor would: the cover gets the tap.
  Load("Popup");
  ASSERT_TRUE(inspector().Tap("Menu:Canvas/Panel/Mode", pointer()));
  Step(2);
  EXPECT_FALSE(mode_->is_on());
}

}  // namespace
}  // namespace hv::test
