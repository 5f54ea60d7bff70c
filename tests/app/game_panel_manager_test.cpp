/*
 * Checks how a game panel chooses between its final button and its map button, and what opening
 * the final scene does to the rest of the application. The first tests run in the full shell and
 * set the completion flags of games 1, 2 and 7; the last builds a bare panel over an empty list.
 */
#include "app/game_panel_manager.h"

#include <gtest/gtest.h>

#include "content/scriptable_list.h"
#include "shell_fixture.h"

namespace hv {
namespace {

class GamePanelManagerTest : public test::ShellTest {
 protected:
  bool FinalShown(GamePanelManager& panel) { return panel._finalButton->active_self(); }
  bool MapShown(GamePanelManager& panel) { return panel._mapButton->active_self(); }
};

TEST_F(GamePanelManagerTest, TheFinalButtonShowsOnlyOnceEveryGameIsWon) {
  OpenFromMap(1);
  slot().OpenGame();
  struct Case {
    std::vector<int> won;
    bool all;
  };
  // Two of the cases leave one game unwon, once game 1 and once game 7, so a check that skipped
  // either end of the list would fail.
  for (const Case& c :
       {Case{{}, false}, Case{{2, 7}, false}, Case{{1, 2}, false}, Case{{1, 2, 7}, true}}) {
    // Cleared first, so that no case inherits wins from the one before.
    for (int id : {1, 2, 7}) ip(id)._contentGame->isCompleted = false;
    for (int id : c.won) ip(id)._contentGame->isCompleted = true;
    // Two neighbouring cases log the same text; without the clearing an old message could satisfy
    // the check.
    log().Clear();
    GamePanelManager& panel = Panel(1);
    EXPECT_TRUE(log().Contains(
        LogLevel::Info, std::string("Checking Games Completion: ") + (c.all ? "True" : "False")));
    EXPECT_EQ(FinalShown(panel), c.all);
    EXPECT_EQ(MapShown(panel), !c.all);
    // Hidden again so that the next case brings a new activation, which is when the panel decides.
    panel.scene_object().SetActive(false);
  }
}

TEST_F(GamePanelManagerTest, APanelDecidesAtActivationOnly) {
  OpenFromMap(1);
  slot().OpenGame();
  // Game 1 is left as the one still to win, so winning it below completes the set while the panel
  // is showing.
  for (int id : {2, 7}) ip(id)._contentGame->isCompleted = true;
  GamePanelManager& panel = Panel(1);
  ASSERT_TRUE(MapShown(panel));
  ip(1)._contentGame->SetIsCompleted(true);
  EXPECT_TRUE(MapShown(panel));
  // Hiding and showing again makes the panel decide anew.
  panel.scene_object().SetActive(false);
  panel.scene_object().SetActive(true);
  EXPECT_TRUE(FinalShown(panel));
  EXPECT_FALSE(MapShown(panel));
}

TEST_F(GamePanelManagerTest, TheFinalSceneIsSeenAloneUnderTheHeaderUntilBackToTheMap) {
  OpenFromMap(7);
  slot().OpenGame();
  GamePanelManager& panel = Panel(7);
  ASSERT_TRUE(panel.IsActiveAndEnabled());
  panel.OpenLastScene();
  EXPECT_TRUE(scenes().IsLoaded("Last Scene"));
  EXPECT_FALSE(slot().opened());
  EXPECT_FALSE(Shown("InterestPoint"));
  EXPECT_FALSE(map().active_self());
  EXPECT_EQ(scenes().active_scene()->name(), "Main");
  EXPECT_TRUE(header().last_scene_opened());
  // The game scene is checked after a frame, because unloading need not be complete when the call
  // returns.
  Step();
  EXPECT_FALSE(scenes().IsLoaded("Game 7"));

  header().OpenMap();
  Step();
  EXPECT_FALSE(scenes().IsLoaded("Last Scene"));
  EXPECT_TRUE(map().active_self());
  EXPECT_FALSE(header().last_scene_opened());
}

class EmptyVisitGamePanelTest : public test::WorldTest {};

TEST_F(EmptyVisitGamePanelTest, AnEmptyListCountsAsEveryGameWon) {
  auto* list = engine().assets().Create<ScriptableList>("Interest points");
  GamePanelManager* panel = nullptr;
  Register("Panel", [&](Scene& s) {
    // Built inactive, so that the buttons and the list are assigned before activation reads them.
    SceneObject* root = s.CreateRoot("Panel", false);
    panel = root->AddComponent<GamePanelManager>();
    // The buttons start in the opposite state to the expected one, so the checks pass only if the
    // panel switched both.
    panel->_finalButton = root->CreateChild("Final button", false);
    panel->_mapButton = root->CreateChild("Map button");
    panel->_interestPoints = list;
  });
  Load("Panel")->root_objects()[0]->SetActive(true);
  EXPECT_TRUE(panel->_finalButton->active_self());
  EXPECT_FALSE(panel->_mapButton->active_self());
  EXPECT_TRUE(log().Contains("Checking Games Completion: True"));
}

}  // namespace
}  // namespace hv
