#include "content/interest_point.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_manager.h"
#include "base/logger.h"
#include "platform/backends/headless/headless_data_folder.h"
#include "platform/core/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/system/scoped_service.h"
#include "support/world_test.h"
#include "visit_run.h"

namespace hv {
namespace {

using Trace = std::vector<std::string>;

struct Probe : Object {
  HV_KIND(Probe)
};

class InterestPointTest : public test::WorldTest {
 protected:
  // The flag is static and outlives the fixture, so the destructor sets it back for the tests that
  // follow.
  InterestPointTest() { Logger::_debug = true; }
  ~InterestPointTest() override { Logger::_debug = false; }

  // Records the four events with whether the slot counts as open at that moment.
  void Watch(test::VisitRun& run) {
    InterestPoint& slot = run.slot();
    // Reads the flag when an event fires, not when Watch is called, which is how the trace tells
    // whether an event comes before or after the slot changes state.
    auto open = [&slot] { return std::string(slot.opened() ? " open" : " closed"); };
    InterestPoint::_onContentChanged.Subscribe(&probe, 1, [this, open](Content* c) {
      trace.push_back("content-changed " + (c ? c->name() : "null") + open());
    });
    InterestPoint::_onInterestPointOpened.Subscribe(
        &probe, 1, [this, open] { trace.push_back("opened" + open()); });
    InterestPoint::_onInterestPointChanged.Subscribe(&probe, 1, [this, open](InterestPoint* ip) {
      trace.push_back("changed " + ip->name() + " " + std::to_string(ip->_id) + open());
    });
    InterestPoint::_onInterestPointExited.Subscribe(
        &probe, 1, [this, open] { trace.push_back("exited" + open()); });
  }
  // The events are static while the handlers refer to the run's slot, so a test that called Watch
  // must call this before its run is destroyed. Owner and number have to match those used in
  // Watch.
  void Unwatch() {
    InterestPoint::_onContentChanged.Unsubscribe(&probe, 1);
    InterestPoint::_onInterestPointOpened.Unsubscribe(&probe, 1);
    InterestPoint::_onInterestPointChanged.Unsubscribe(&probe, 1);
    InterestPoint::_onInterestPointExited.Unsubscribe(&probe, 1);
  }
  // Reads the first child of the scene's first root, the object that is shown and hidden. When no
  // scene of that name is found the result is false.
  static bool Shown(test::VisitRun& run, const char* scene) {
    Scene* s = run.engine().scenes().GetSceneByName(scene);
    return s && s->root_objects()[0]->child(0)->active_self();
  }

  HeadlessDataFolder data;
  ScopedService<DataFolder> installed{&data};
  Probe probe;
  Trace trace;
};

TEST_F(InterestPointTest, OpeningFromTheMapLoadsTheGameShowsTheScreenAndRaisesEventsInOrder) {
  test::VisitRun run({.ids = {1, 2, 3}});
  Watch(run);
  log().Clear();
  run.map_button(3).OpenInterestPoint();

  // All three events fire before the slot counts as open, so a handler that checks opened() still
  // sees false; it is true by the time the opening call has returned.
  EXPECT_EQ(trace,
            (Trace{"content-changed Intro 3 closed", "opened closed", "changed Current 3 closed"}));
  EXPECT_TRUE(run.slot().opened());
  EXPECT_TRUE(log().Contains("CurrentContent: Current Intro 3 (ContentIntroduction)"));
  EXPECT_EQ(run.slot().CurrentContent(), run.ip(3)._contentIntroduction.get());
  EXPECT_EQ(run.ip(3)._contentGame->_currentState, Content::State::LOADING);
  EXPECT_TRUE(Shown(run, "InterestPoint"));
  EXPECT_TRUE(Shown(run, "Introduction"));
  EXPECT_TRUE(run.ip(3)._contentIntroduction->_visited);  // through the shared content
  EXPECT_FALSE(run.map().active_self());

  run.Step();
  EXPECT_EQ(run.ip(3)._contentGame->_currentState, Content::State::LOADED);
  run.slot().OpenDocument();
  run.slot().ExitInterestPoint();
  // Exit raises its event while the slot is still open and clears the flag afterwards.
  EXPECT_EQ(trace.back(), "exited open");
  EXPECT_FALSE(run.slot().opened());
  EXPECT_FALSE(Shown(run, "InterestPoint"));
  EXPECT_FALSE(Shown(run, "Document"));
  EXPECT_EQ(run.slot().CurrentContent(), run.ip(3)._contentDocument.get());  // kept on exit
  EXPECT_TRUE(run.map().active_self());
  EXPECT_EQ(run.engine().scenes().active_scene()->name(), "Main");
  EXPECT_EQ(run.ip(3)._contentGame->_currentState, Content::State::NOT_LOADED);
  run.Step();
  EXPECT_FALSE(run.engine().scenes().IsLoaded("Game 3"));
  Unwatch();
}

TEST_F(InterestPointTest, SwitchingAndReenteringThroughTheListReloadsTheGame) {
  test::VisitRun run({.ids = {1, 2}});
  run.ip(1)._openInterestPointEvent.Raise();  // a list row
  run.Step();
  EXPECT_TRUE(run.engine().scenes().IsLoaded("Game 1"));
  run.slot().OpenGame();
  // Subscribed only now, so the trace starts with the switch and not with the first opening.
  Watch(run);

  // The slot refers to itself: the switch exits it first.
  run.ip(2)._openInterestPointEvent.Raise();
  EXPECT_EQ(trace, (Trace{"exited open", "content-changed Intro 2 closed", "opened closed",
                          "changed Current 2 closed"}));
  EXPECT_EQ(run.ip(1)._contentGame->_currentState, Content::State::NOT_LOADED);
  EXPECT_EQ(run.ip(2)._contentGame->_currentState, Content::State::LOADING);
  EXPECT_EQ(run.slot()._id, 2);
  run.Step();

  trace.clear();
  // Leaves the introduction, so that finding it current again proves the reopening started afresh.
  run.slot().OpenDocument();
  run.ip(2)._openInterestPointEvent.Raise();  // the same one again
  EXPECT_EQ(run.slot().CurrentContent(), run.ip(2)._contentIntroduction.get());
  // Even the interest point already open has its game loaded again, not kept from before.
  EXPECT_EQ(run.ip(2)._contentGame->_currentState, Content::State::LOADING);
  run.Step(2);
  EXPECT_EQ(run.ip(2)._contentGame->_currentState, Content::State::LOADED);
  EXPECT_TRUE(run.engine().scenes().IsLoaded("Game 2"));
  Unwatch();

  // An inactive interest point no longer answers list rows.
  run.slot().ExitInterestPoint();
  run.ip(1).Deactivate();
  run.ip(1)._openInterestPointEvent.Raise();
  EXPECT_FALSE(run.slot().opened());
}

TEST_F(InterestPointTest, MapFollowsOpeningAndExitingOnlyWhileTheAppManagerIsActive) {
  test::VisitRun run;
  AppManager* app = AppManager::Instance();
  ASSERT_NE(app, nullptr);
  // With the app manager disabled nothing hides the map on opening; enabling it again restores the
  // link.
  app->SetEnabled(false);
  run.map_button(1).OpenInterestPoint();
  EXPECT_TRUE(run.map().active_self());
  run.slot().ExitInterestPoint();
  app->SetEnabled(true);
  run.map_button(2).OpenInterestPoint();
  EXPECT_FALSE(run.map().active_self());
  run.slot().ExitInterestPoint();
  EXPECT_TRUE(run.map().active_self());
}

// The completion has three values: 0 until the introduction is visited, 0.4 from then on, and 1
// once the introduction, the document, the 360 view if there is one, and the game win are all in.
// Visiting the game does not count: the fourth case reaches 1 with gameVisited false, while the
// third has it true without a win and stays at 0.4.
TEST_F(InterestPointTest, CompletionValues) {
  struct Case {
    bool intro, document, view, gameVisited, gameCompleted;
    bool has360;
    float completion;
    bool completed;
  };
  const Case cases[] = {
      {false, false, false, false, false, true, 0.0f, false},
      {true, false, false, false, false, true, 0.4f, false},
      {true, true, true, true, false, true, 0.4f, false},
      {true, true, true, false, true, true, 1.0f, true},
      {false, true, true, true, true, true, 0.0f, false},
      {true, true, false, false, true, false, 1.0f, true},  // no 360 view to visit
      {true, true, false, false, true, true, 0.4f, false},
  };
  test::VisitRun run({.ids = {1, 2}, .without360 = {2}});
  for (const Case& c : cases) {
    InterestPoint& ip = run.ip(c.has360 ? 1 : 2);
    ip.InjectFromInterestPointData(
        {ip._id, c.intro, c.document, c.view, c.gameVisited, c.gameCompleted});
    SCOPED_TRACE(::testing::Message() << c.intro << c.document << c.view << c.gameVisited
                                      << c.gameCompleted << " 360:" << c.has360);
    EXPECT_EQ(ip.GetContentsCompletion(), c.completion);
    EXPECT_EQ(ip.ContentsCompleted(), c.completed);
  }
}

TEST_F(InterestPointTest, InjectionRestoresOnlyAMatchingNumberAndNeverRaisesGameCompleted) {
  test::VisitRun run;
  int completions = 0;
  // Counts wins announced while progress is injected or reset; restoring a finished game must not
  // look like a new win.
  ContentGame::_onGameCompleted.Subscribe(&probe, 2, [&] { ++completions; });
  InterestPoint& ip = run.ip(2);
  const InterestPointData all{2, true, true, true, true, true};
  ip.InjectFromInterestPointData(all);
  EXPECT_EQ(ip.CopyToInterestPointData(), all);
  EXPECT_FALSE(log().Contains("The IDs does not match!"));

  // Number 1 does not match interest point 2, so the whole record is refused and the earlier flags
  // stay.
  ip.InjectFromInterestPointData({1, false, false, false, false, false});
  EXPECT_EQ(ip.CopyToInterestPointData(), all);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "The IDs does not match!"));

  // A matching record replaces the flags instead of adding to them: the document and both game
  // flags go from true back to false.
  ip.InjectFromInterestPointData({2, true, false, true, false, false});
  EXPECT_EQ(ip.CopyToInterestPointData(), (InterestPointData{2, true, false, true, false, false}));

  ip.InjectFromInterestPointData(all);
  ip.ResetInterestPoint();
  EXPECT_EQ(ip.CopyToInterestPointData(), (InterestPointData{2}));
  EXPECT_EQ(completions, 0);
  ContentGame::_onGameCompleted.Unsubscribe(&probe, 2);
}

TEST_F(InterestPointTest, CopyTakesTheContentsAndNumberButNotTheSlotOrOpenFlag) {
  test::VisitRun run;
  run.map_button(1).OpenInterestPoint();
  InterestPoint& slot = run.slot();
  InterestPoint& two = run.ip(2);
  // Copying shares the content assets by pointer, so a visit made through the slot marks the
  // listed interest point's contents as well. The slot's open flag and its reference to itself
  // must survive the copy.
  slot.Copy(two);
  EXPECT_EQ(slot._id, 2);
  EXPECT_EQ(slot._nameKey, "ip_2");
  EXPECT_EQ(slot._contentGame.get(), two._contentGame.get());
  EXPECT_EQ(slot._content360.get(), two._content360.get());
  EXPECT_EQ(slot.CurrentContent(), nullptr);  // listed interest points have none
  EXPECT_TRUE(slot.opened());
  EXPECT_EQ(slot._currentInterestPoint.get(), &slot);
}

TEST_F(InterestPointTest, OpeningAnAbsentContentIsSkippedWithAWarning) {
  test::VisitRun run({.ids = {1}, .without360 = {1}});
  run.map_button(1).OpenInterestPoint();
  log().Clear();
  run.slot().Open360();
  EXPECT_EQ(run.slot().CurrentContent(), run.ip(1)._contentIntroduction.get());
  // The refused call leaves the introduction running instead of closing it first.
  EXPECT_EQ(run.ip(1)._contentIntroduction->_currentState, Content::State::RUNNING);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "has no 360 view to open"));
}

}  // namespace
}  // namespace hv
