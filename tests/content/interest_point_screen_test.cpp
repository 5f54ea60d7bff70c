#include <gtest/gtest.h>

#include "content/interest_point_button.h"
#include "content/interest_point_manager.h"
#include "content/scene_loader.h"
#include "platform/backends/headless/headless_data_folder.h"
#include "platform/storage/data_folder.h"
#include "platform/system/scoped_service.h"
#include "support/world_test.h"
#include "visit_run.h"

namespace hv {
namespace {

// Indexes into the screen's button images, in the order VisitRun creates them: introduction 0,
// document 1, 360 view 2, game 3. Reordering one side without the other makes the tests look at
// the wrong button.
enum { kIntro, kDocument, kView, kGame };

class InterestPointScreenTest : public test::WorldTest {
 protected:
  HeadlessDataFolder data;
  // Holds the address of data, so it is declared after it and destroyed before it.
  ScopedService<DataFolder> installed{&data};
};

TEST_F(InterestPointScreenTest, ButtonsShowTheOpenVisitedAndUnvisitedContents) {
  test::VisitRun run({.ids = {1, 2}});
  run.ip(1)._contentGame->_visited = true;  // from an earlier visit
  run.map_button(1).OpenInterestPoint();
  EXPECT_EQ(run.button_image(kIntro).color(), test::kActive);
  EXPECT_EQ(run.button_image(kDocument).color(), test::kDefault);
  EXPECT_EQ(run.button_image(kView).color(), test::kDefault);
  EXPECT_EQ(run.button_image(kGame).color(), test::kVisited);

  run.Step();  // the game scene comes in
  ASSERT_TRUE(run.button(kDocument).Press());
  EXPECT_EQ(run.button_image(kIntro).color(), test::kVisited);
  EXPECT_EQ(run.button_image(kDocument).color(), test::kActive);
  ASSERT_TRUE(run.button(kGame).Press());
  EXPECT_EQ(run.button_image(kDocument).color(), test::kVisited);
  EXPECT_EQ(run.button_image(kGame).color(), test::kActive);
  ASSERT_TRUE(run.button(kGame).Press());  // the open one again stays active
  EXPECT_EQ(run.button_image(kGame).color(), test::kActive);
}

TEST_F(InterestPointScreenTest, TheButtonOfAMissingContentIsHiddenOnlyWhileItsInterestPointIsOpen) {
  test::VisitRun run({.ids = {1, 2}, .without360 = {2}});
  run.map_button(2).OpenInterestPoint();
  EXPECT_FALSE(run.ButtonShown(kView));
  EXPECT_TRUE(run.ButtonShown(kDocument));
  EXPECT_TRUE(run.ButtonShown(kGame));
  run.slot().ExitInterestPoint();
  run.map_button(1).OpenInterestPoint();
  EXPECT_TRUE(run.ButtonShown(kView));
  EXPECT_EQ(run.button_image(kView).color(), test::kDefault);
}

TEST_F(InterestPointScreenTest, TheGameButtonIsLockedOnlyWhileTheGameSceneLoads) {
  // 0.05 s is three frames of 1/60 s: after two steps 0.033 s have passed and the scene is still
  // loading, the third reaches 0.05 s.
  test::VisitRun run({.ids = {1}, .game_load_seconds = 0.05});
  SceneLoader& loader = *SceneLoader::Instance();
  run.map_button(1).OpenInterestPoint();  // the first game load of the run
  EXPECT_FALSE(run.button(kGame).interactable());
  EXPECT_FALSE(run.button(kGame).Press());
  EXPECT_EQ(run.slot().CurrentContent(), run.ip(1)._contentIntroduction.get());

  // Loads of other kinds leave it alone.
  loader.OnLoadEnd.Raise(Content::Type::Document);
  loader.OnLoadEnd.Raise(Content::Type::View);
  EXPECT_FALSE(run.button(kGame).interactable());
  EXPECT_TRUE(run.button(kDocument).interactable());

  run.Step(2);  // 2/60 s: still loading
  EXPECT_FALSE(run.button(kGame).interactable());
  run.Step();  // complete, and unlocked at the end of this frame
  EXPECT_EQ(run.ip(1)._contentGame->_currentState, Content::State::LOADED);
  EXPECT_TRUE(run.button(kGame).interactable());
  // A load of another kind that begins must not lock the game button again.
  loader.OnLoadBegin.Raise(Content::Type::Introduction);
  EXPECT_TRUE(run.button(kGame).Press());
  EXPECT_EQ(run.slot().CurrentContent(), run.ip(1)._contentGame.get());
}

TEST_F(InterestPointScreenTest, MapButtonShowsItsNumberAndCompletionWhenShown) {
  test::VisitRun run({.ids = {1, 3}});
  InterestPointButton& button = run.map_button(3);
  EXPECT_EQ(button._idText->text(), "3");
  EXPECT_EQ(button._progression->color().a, 0.0f);
  EXPECT_EQ(button._idText->color(), Color::Black());

  button.OpenInterestPoint();
  EXPECT_EQ(run.slot()._id, 3);
  EXPECT_EQ(button._progression->color().a, 0.0f);  // hidden with the map: no refresh
  run.slot().ExitInterestPoint();
  // Only the introduction has been visited, which gives a completion of 0.4, and the image takes
  // that as its alpha.
  EXPECT_EQ(button._progression->color(), Color::White().WithAlpha(0.4f));
  EXPECT_EQ(button._idText->color(), Color::Black());

  run.ip(3).InjectFromInterestPointData({3, true, true, true, true, true});
  // Hiding and showing the map makes the button read the injected progress; with completion 1 the
  // image is opaque and the number turns from black to white.
  run.map().SetActive(false);
  run.map().SetActive(true);
  EXPECT_EQ(button._progression->color(), Color::White());
  EXPECT_EQ(button._idText->color(), Color::White());
}

}  // namespace
}  // namespace hv
