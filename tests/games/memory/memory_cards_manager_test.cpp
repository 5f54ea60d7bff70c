#include "games/memory/memory_cards_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/content_game.h"
#include "platform/backends/bullet/bullet_physics_engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/toolkit/animator.h"
#include "support/scripted_pointer.h"
#include "support/world_test.h"

namespace hv {
namespace {

using ::testing::ElementsAre;
using State = MemoryCard::State;

// Carries no behaviour: its address, with a number, is the key under which the fixture subscribes
// and later unsubscribes.
struct Probe : Object {
  HV_KIND(Probe)
};

// A board of cells in rows of four before a main camera, one card per cell, two cards per id,
// the start panel shown and a countdown of `time` seconds that nothing starts by itself.
class MemoryGameTest : public test::WorldTest {
 protected:
  // The scene is only described inside the callback; Load runs it, so cards_, timer_ and manager_
  // are null or empty until then. Columns sit at x -3, -1, 1, 3 and rows at y -2, 0, 2, so card 5
  // lands at (-1, 0).
  void Make(int cards, int time = 30) {
    game_ = engine().assets().Create<ContentGame>("Memory game");
    engine().assets().ActivateAll();
    Register("Memory", [this, cards, time](Scene& s) {
      SceneObject* camera = s.CreateRoot("Camera");
      camera->transform().SetPosition({0, 0, -12});
      camera->AddComponent<Camera>()->SetMainCamera(true);
      SceneObject* board = s.CreateRoot("Board");
      for (int k = 0; k < cards; ++k) {
        SceneObject* cell = board->CreateChild("Cell " + std::to_string(k));
        cell->transform().SetPosition({(k % 4 - 1.5f) * 2, (k / 4 - 1.0f) * 2, 0});
        SceneObject* object = cell->CreateChild("Card " + std::to_string(k));
        object->SetLayer(MemoryCardsManager::kCardLayer);
        object->AddComponent<BoxCollider>()->SetSize({1.5f, 1.5f, 0.1f});
        object->AddComponent<Animator>();
        auto* card = object->AddComponent<MemoryCard>();
        // Integer division pairs neighbours: cards 0 and 1 get id 0, cards 10 and 11 get id 5. An
        // odd card count would leave the last card without a partner.
        card->_id = k / 2;
        cards_.push_back(card);
      }
      SceneObject* ui = s.CreateRoot("Panels");
      SceneObject* timer = s.CreateRoot("Timer");
      timer_ = timer->AddComponent<TimerUI>();
      timer_->_time = time;
      manager_ = s.CreateRoot("Manager")->AddComponent<MemoryCardsManager>();
      manager_->_contentGame = game_;
      manager_->_panelStart = ui->CreateChild("Start");
      manager_->_panelEnd = ui->CreateChild("End", false);
      manager_->_panelFail = ui->CreateChild("Fail", false);
      manager_->_timer = timer_;
      for (MemoryCard* card : cards_) manager_->_cards.push_back(card);
    });
    Load("Memory");
    Step();  // first frames: the cards find their animators
    ContentGame::_onGameCompleted.Subscribe(&probe_, 1, [this] { ++completions_; });
  }
  // The completion event is static and outlives the fixture, so the subscription made in Make has
  // to be removed here or its callback would keep a dangling `this`. Pointer and physics are
  // destroyed before the base class tears down the world they were built on.
  void TearDown() override {
    ContentGame::_onGameCompleted.Unsubscribe(&probe_, 1);
    pointer_.reset();
    physics_owner_.reset();
    WorldTest::TearDown();
  }

  // Closes the start panel and spends the release that starts the game.
  void Begin() {
    // The point (5, 5) lies off the cards, so no card is involved in the starting release. The
    // assertion ends only this helper; the calling test would run on after a failure.
    manager_->_panelStart->SetActive(false);
    TapAt({5, 5});
    ASSERT_TRUE(manager_->_gameStarted);
  }
  // Press and release get a frame each, so the game sees the button down in one frame and up in
  // the next. A tap therefore also moves the clock on by two frames.
  void TapAt(Vector2 point) {
    pointer_->Press(point);
    Step();
    pointer_->Release();
    Step();
  }
  // The position is read at the moment of the tap, so the helper still hits a card after it has
  // moved to another cell.
  void Tap(MemoryCard* card) {
    Vector3 p = Camera::Main()->WorldToScreenPoint(card->scene_object().transform().position());
    TapAt({p.x, p.y});
  }
  // The two cards of a pair.
  std::vector<MemoryCard*> Pair(int id) {
    std::vector<MemoryCard*> out;
    for (MemoryCard* card : cards_) {
      if (card->_id == id) out.push_back(card);
    }
    return out;
  }
  // The list holds the triggers since the card was created, not just the latest, so tests compare
  // whole histories.
  const std::vector<std::string>& Triggers(MemoryCard* card) {
    return card->scene_object().GetComponent<Animator>()->triggers();
  }
  bool Shown(const Ref<SceneObject>& panel) { return panel->active_self(); }
  // Counts sixty frames to the second; adding 0.5 before the cast rounds to the nearest frame, so
  // 1 second gives 60.5 and then 60.
  void WaitSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

  // Goes before the engine, as its frame services must.
  std::unique_ptr<PhysicsWorld> physics_owner_ =
      std::make_unique<PhysicsWorld>(engine(), std::make_unique<BulletPhysicsEngine>());
  PhysicsWorld& physics_ = *physics_owner_;
  std::unique_ptr<test::ScriptedPointer> pointer_ =
      std::make_unique<test::ScriptedPointer>(engine());
  ContentGame* game_ = nullptr;
  MemoryCardsManager* manager_ = nullptr;
  TimerUI* timer_ = nullptr;
  std::vector<MemoryCard*> cards_;
  Probe probe_;
  int completions_ = 0;
};

TEST_F(MemoryGameTest, TheSixthPairOfTwelveCardsWinsOnceASecondLater) {
  Make(12);
  EXPECT_TRUE(Shown(manager_->_panelStart));
  EXPECT_FALSE(manager_->_gameStarted);
  // Behind the start panel a release starts nothing.
  Tap(Pair(0)[0]);
  EXPECT_FALSE(manager_->_gameStarted);

  manager_->_panelStart->SetActive(false);
  // The first release once the panel is gone starts the game and picks no card.
  Tap(Pair(0)[0]);
  EXPECT_TRUE(manager_->_gameStarted);
  EXPECT_EQ(Pair(0)[0]->CurrentState(), State::Hidden);

  for (int id = 0; id < 6; ++id) {
    SCOPED_TRACE(id);
    Tap(Pair(id)[0]);
    EXPECT_EQ(Pair(id)[0]->CurrentState(), State::Floating);
    Tap(Pair(id)[1]);
    EXPECT_EQ(Pair(id)[0]->CurrentState(), State::Found);
    EXPECT_EQ(Pair(id)[1]->CurrentState(), State::Found);
    EXPECT_EQ(manager_->_numberOfCartsFound, id + 1);
  }
  EXPECT_TRUE(game_->IsCompleted());
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(Shown(manager_->_panelEnd));
  WaitSeconds(0.9);
  EXPECT_FALSE(Shown(manager_->_panelEnd));
  EXPECT_THAT(Triggers(Pair(5)[1]), ElementsAre("UP"));
  WaitSeconds(0.1);
  EXPECT_TRUE(Shown(manager_->_panelEnd));
  EXPECT_EQ(completions_, 1);
  EXPECT_THAT(Triggers(Pair(5)[1]), ElementsAre("UP", "DOWN recto"));
}

TEST_F(MemoryGameTest, TwoDifferentCardsTurnBackASecondLaterAndIgnoreTapsMeanwhile) {
  Make(4);
  Begin();
  MemoryCard* a = Pair(0)[0];
  MemoryCard* b = Pair(1)[0];
  Tap(a);
  Tap(b);
  EXPECT_EQ(a->CurrentState(), State::Hidden);
  EXPECT_EQ(b->CurrentState(), State::Hidden);
  EXPECT_FALSE(a->_canInteract);
  EXPECT_THAT(Triggers(a), ElementsAre("UP"));

  Tap(a);  // still lifted on screen: ignored
  EXPECT_EQ(a->CurrentState(), State::Hidden);
  EXPECT_EQ(manager_->_firstCard, nullptr);
  WaitSeconds(0.9 - 2.0 / 60);  // the ignored tap took two frames
  EXPECT_THAT(Triggers(b), ElementsAre("UP"));
  EXPECT_FALSE(a->_canInteract);
  WaitSeconds(0.1);
  EXPECT_THAT(Triggers(a), ElementsAre("UP", "DOWN verso"));
  EXPECT_THAT(Triggers(b), ElementsAre("UP", "DOWN verso"));
  EXPECT_TRUE(a->_canInteract);
  Tap(a);
  EXPECT_EQ(a->CurrentState(), State::Floating);
}

TEST_F(MemoryGameTest, ATapCountsWhereTheFingerLifts) {
  Make(4);
  Begin();
  auto screen_of = [](MemoryCard* card) {
    Vector3 p = Camera::Main()->WorldToScreenPoint(card->scene_object().transform().position());
    return Vector2{p.x, p.y};
  };
  MemoryCard* pressed = Pair(0)[0];
  MemoryCard* lifted = Pair(1)[0];
  pointer_->Press(screen_of(pressed));
  Step();
  pointer_->MoveTo(screen_of(lifted));
  Step();
  EXPECT_EQ(pressed->CurrentState(), State::Hidden);
  pointer_->Release();
  Step();
  EXPECT_EQ(pressed->CurrentState(), State::Hidden);
  EXPECT_EQ(lifted->CurrentState(), State::Floating);
  EXPECT_EQ(manager_->_firstCard, lifted);
}

// Neither stray tap may leave a first card behind; if one did, the first card of pair 1 would be
// compared with it and the pair would not match.
TEST_F(MemoryGameTest, AFoundCardAndEmptySpaceArePassedOver) {
  Make(4);
  Begin();
  Tap(Pair(0)[0]);
  Tap(Pair(0)[1]);
  WaitSeconds(1);
  Tap(Pair(0)[1]);  // found: no pick
  TapAt({5, 5});    // nothing there
  EXPECT_EQ(manager_->_firstCard, nullptr);
  Tap(Pair(1)[0]);
  Tap(Pair(1)[1]);
  EXPECT_EQ(Pair(1)[1]->CurrentState(), State::Found);
  EXPECT_EQ(manager_->_numberOfCartsFound, 2);
}

TEST_F(MemoryGameTest, ACardBehindAnotherLayerIsStillPicked) {
  Make(2);
  Begin();
  MemoryCard* card = Pair(0)[0];
  SceneObject* glass = card->scene_object().scene()->CreateRoot("Glass");
  // Card 0 is at (-3, -2, 0) and the camera at z -12, so the line between them crosses z -3 at
  // (-2.25, -1.5). That is 0.75 and 0.5 from the glass's centre, inside its half size of 2, so the
  // glass is met before the card.
  glass->transform().SetPosition(card->scene_object().transform().position() + Vector3{0, 0, -3});
  glass->AddComponent<BoxCollider>()->SetSize({4, 4, 0.1f});
  Tap(card);
  EXPECT_EQ(card->CurrentState(), State::Floating);
}

// The card lifted before the time ran out is still the first pick afterwards: once a release has
// resumed play, tapping its partner completes the pair.
TEST_F(MemoryGameTest, TimeUpShowsTheFailPanelAndTheNextReleasePlaysOn) {
  Make(4, 2);
  Begin();
  Tap(Pair(0)[0]);
  timer_->StartTimer();
  WaitSeconds(2);
  EXPECT_TRUE(Shown(manager_->_panelFail));
  EXPECT_FALSE(manager_->_gameStarted);
  EXPECT_FALSE(game_->IsCompleted());

  Tap(Pair(0)[1]);  // re-enables picking, picks nothing
  EXPECT_TRUE(manager_->_gameStarted);
  EXPECT_EQ(Pair(0)[1]->CurrentState(), State::Hidden);
  Tap(Pair(0)[1]);
  EXPECT_EQ(Pair(0)[1]->CurrentState(), State::Found);
}

// The clock is not stopped by the win: it runs to Over, and the fail panel stays hidden because
// the game is already won. The three seconds also cover the one-second delay of the end panel.
TEST_F(MemoryGameTest, TimeUpAfterAVictoryLeavesTheWonGameAlone) {
  Make(2, 3);
  Begin();
  timer_->StartTimer();
  Tap(Pair(0)[0]);
  Tap(Pair(0)[1]);
  EXPECT_TRUE(game_->IsCompleted());
  WaitSeconds(3);
  EXPECT_EQ(timer_->_currentState, TimerUI::State::Over);
  EXPECT_TRUE(Shown(manager_->_panelEnd));
  EXPECT_FALSE(Shown(manager_->_panelFail));

  // A new game loses to the clock again.
  manager_->RestartGame();
  timer_->RestartTimer();
  WaitSeconds(3);
  EXPECT_TRUE(Shown(manager_->_panelFail));
}

TEST_F(MemoryGameTest, RestartAfterAVictoryTurnsEveryCardDownAtOnce) {
  Make(4);
  Begin();
  for (int id = 0; id < 2; ++id) {
    Tap(Pair(id)[0]);
    Tap(Pair(id)[1]);
  }
  WaitSeconds(1);
  // Shown by hand, since a won game does not show it, so that the restart has both closing panels
  // to hide.
  manager_->_panelFail->SetActive(true);
  manager_->RestartGame();
  EXPECT_FALSE(Shown(manager_->_panelEnd));
  EXPECT_FALSE(Shown(manager_->_panelFail));
  EXPECT_FALSE(Shown(manager_->_panelStart));
  EXPECT_EQ(manager_->_numberOfCartsFound, 0);
  EXPECT_FALSE(manager_->_gameStarted);
  // No frame is stepped after RestartGame, so these checks require the cards to be reset within
  // the call itself.
  for (MemoryCard* card : cards_) {
    EXPECT_EQ(card->CurrentState(), State::Hidden);
    EXPECT_TRUE(card->_canInteract);
    EXPECT_EQ(Triggers(card).back(), "DOWN verso");
  }
}

// With two cards the only arrangement that moves both is a swap, so the result is known in each
// round whatever the random numbers are.
TEST_F(MemoryGameTest, TheShuffleMovesEveryCardToAnotherCellKeepingItsLook) {
  Make(2);
  SceneObject& a = cards_[0]->scene_object();
  SceneObject& b = cards_[1]->scene_object();
  // Cells turned and scaled differently: a card keeps its own world rotation and scale.
  a.parent()->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
  a.parent()->transform().SetLocalScale({2, 2, 2});
  // Set after the cell is turned, as a world rotation, so the card's local rotation has to differ
  // from it. Moving to the other cell, which is neither turned nor scaled, must change the local
  // values to keep the world ones.
  a.transform().SetRotation(Quaternion::Euler(0, 180, 0));
  const Quaternion rotation_a = a.transform().rotation();
  const Vector3 scale_a = a.transform().lossy_scale();
  for (int round = 0; round < 5; ++round) {
    SceneObject* cell_a = a.parent();
    SceneObject* cell_b = b.parent();
    manager_->RandomizeCards();
    EXPECT_EQ(a.parent(), cell_b);
    EXPECT_EQ(b.parent(), cell_a);
    EXPECT_EQ(a.transform().local_position(), Vector3());
    EXPECT_EQ(b.transform().local_position(), Vector3());
    EXPECT_TRUE(Quaternion::SameRotation(a.transform().rotation(), rotation_a, 0.01f));
    EXPECT_NEAR((a.transform().lossy_scale() - scale_a).Magnitude(), 0, 1e-5f);
  }
}

// Twelve cards have many valid arrangements, so only the rule is checked: no card may end under
// the parent it had before.
TEST_F(MemoryGameTest, EveryCardOfALargerBoardLeavesItsCell) {
  Make(12);
  std::vector<SceneObject*> before;
  for (MemoryCard* card : cards_) before.push_back(card->scene_object().parent());
  manager_->RandomizeCards();
  for (std::size_t k = 0; k < cards_.size(); ++k) {
    EXPECT_NE(cards_[k]->scene_object().parent(), before[k]) << k;
  }
}

}  // namespace
}  // namespace hv
