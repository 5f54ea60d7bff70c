#include "app/list_menu_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/element_list_menu_ui.h"
#include "content/scene_loader.h"
#include "shell_fixture.h"

namespace hv {
namespace {

class ListMenuUITest : public test::ShellTest {
 protected:
  // The three parts vary separately: a game won without the introduction gives the row its own
  // blazon, but leaves the mark at opacity 0 and the number black.
  struct Look {
    bool own_blazon;
    float mark_opacity;
    bool white_number;
  };
  void ExpectLook(int id, Look look) {
    SCOPED_TRACE("row " + std::to_string(id));
    ElementListMenuUI& r = row(id);
    EXPECT_EQ(r._blasonImage->sprite(), look.own_blazon ? blazon(id) : default_blazon());
    // Only the alpha may change with the progress; the colour authored in the template has to
    // survive.
    EXPECT_EQ(r._visitedIdImage->color(), test::kMarkColor.WithAlpha(look.mark_opacity));
    EXPECT_EQ(r._id->color(), look.white_number ? Color::White() : Color::Black());
  }
  static constexpr Look kFresh{false, 0, false};
};

TEST_F(ListMenuUITest, RowsAreCopiedFromTheTemplateOnceInListOrder) {
  const auto& rows = list().elements();
  ASSERT_EQ(rows.size(), 3u);
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "Keep"}, {2, "Chapel"}, {7, "Tower"}};
  SceneObject* container = list()._content.get();
  // The template sits beside the container, not in it, so the children are the copies alone.
  ASSERT_EQ(container->child_count(), 3u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ElementListMenuUI& r = *rows[i];
    SCOPED_TRACE(expected[i].second);
    EXPECT_EQ(r.interest_point(), &ip(expected[i].first));
    EXPECT_EQ(&r.scene_object(), container->child(i));
    EXPECT_TRUE(r.scene_object().active_in_hierarchy());
    EXPECT_EQ(r._id->text(), std::to_string(expected[i].first));
    EXPECT_EQ(r._name->TextKey(), "ip_" + std::to_string(expected[i].first));
    EXPECT_EQ(r._name->TextComponent()->text(), expected[i].second);
    // Each row's elements are its own, not the template's.
    EXPECT_EQ(r._id->scene_object().parent(), &r.scene_object());
    EXPECT_EQ(r._visitedIdImage->scene_object().parent(), &r.scene_object());
    EXPECT_EQ(r._button->scene_object().GetComponent<ElementListMenuUI>(), &r);
    EXPECT_EQ(r._button->listener_count(), 1u);
  }
  EXPECT_EQ(list()._elementTemplate->_button->listener_count(), 0u);

  // Showing the header again adds nothing.
  SceneLoader::Instance()->ToggleScene("Header", false);
  SceneLoader::Instance()->ToggleScene("Header", true);
  EXPECT_EQ(list().elements().size(), 3u);
  EXPECT_EQ(container->child_count(), 3u);
}

TEST_F(ListMenuUITest, RowsShowTheProgressAndReturnToTheFreshLookWhenItIsErased) {
  for (int id : {1, 2, 7}) ExpectLook(id, kFresh);

  OpenFromMap(1);  // content-changed
  ExpectLook(1, {false, 0.4f, false});

  Complete(7);  // game-completed
  // Complete() writes the visited flags directly, so the game's completion event is what makes the
  // row follow.
  ExpectLook(7, {true, 1, true});

  ip(2)._contentGame->SetIsCompleted(true);  // won without the introduction
  ExpectLook(2, {true, 0, false});

  save().DeleteSave();
  for (int id : {1, 2, 7}) ExpectLook(id, kFresh);
}

TEST_F(ListMenuUITest, OpeningAndClosingFireTheirTriggersOnlyOnAChange) {
  list().Hide();
  EXPECT_TRUE(list_animator().triggers().empty());
  list().Display();
  list().Display();
  EXPECT_TRUE(outside().active_self());
  list().ToggleDisplay();
  EXPECT_FALSE(outside().active_self());
  list().Hide();
  list().ToggleDisplay();
  // Five of the calls above could have fired a trigger twice or for nothing: the two Hide() calls
  // on a closed list and the second Display() leave no entry.
  EXPECT_EQ(list_animator().triggers(), (std::vector<std::string>{"OnOpen", "OnClose", "OnOpen"}));
}

TEST_F(ListMenuUITest, ARowTapFromTheSettingsOverTheFinalSceneOpensThenClosesEverything) {
  OpenFromMap(1);
  Panel(1).OpenLastScene();
  header().OpenSettings();
  list().Display();
  Step();
  ASSERT_TRUE(scenes().IsLoaded("Last Scene"));
  ASSERT_FALSE(map().active_self());

  // What was still open when the interest point opened.
  std::vector<std::string> at_open;
  // The handler writes to the local at_open, so it must be unsubscribed before that vector goes
  // out of scope.
  InterestPoint::_onInterestPointOpened.Subscribe(&list(), 1, [&] {
    at_open.push_back(std::string(list().is_displayed() ? "list" : "") +
                      (Shown("Settings") ? " settings" : "") +
                      (header().last_scene_opened() ? " final" : ""));
  });
  row(2)._button->Press();
  InterestPoint::_onInterestPointOpened.Unsubscribe(&list(), 1);

  // One entry with all three names: the event fires once, and the closing comes after it.
  EXPECT_EQ(at_open, (std::vector<std::string>{"list settings final"}));
  EXPECT_TRUE(slot().opened());
  EXPECT_EQ(slot()._id, 2);
  EXPECT_EQ(slot().CurrentContent(), ip(2)._contentIntroduction.get());
  EXPECT_FALSE(list().is_displayed());
  EXPECT_FALSE(Shown("Settings"));
  EXPECT_FALSE(header().last_scene_opened());
  EXPECT_FALSE(map().active_self());
  EXPECT_EQ(TitleText(), "2. Chapel");
  Step();
  EXPECT_FALSE(scenes().IsLoaded("Last Scene"));
  EXPECT_TRUE(scenes().IsLoaded("Game 2"));
}

TEST_F(ListMenuUITest, AHiddenListNoLongerFollowsTheProgress) {
  SceneLoader::Instance()->ToggleScene("Header", false);
  Complete(1);
  SceneLoader::Instance()->ToggleScene("Header", true);
  // Showing the header again does not bring the row up to date by itself; the explicit refresh
  // below does.
  ExpectLook(1, kFresh);
  list().RefreshInterestPoints();
  ExpectLook(1, {true, 1, true});
}

}  // namespace
}  // namespace hv
