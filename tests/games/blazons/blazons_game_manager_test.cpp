#include "games/blazons/blazons_game_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/content_game.h"
#include "platform/backends/bullet/bullet_physics_engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/renderer.h"
#include "platform/toolkit/text.h"
#include "support/scripted_pointer.h"
#include "support/world_test.h"

namespace hv {
namespace {

struct Probe : Object {
  HV_KIND(Probe)
};

constexpr Color kGold{0.9f, 0.7f, 0.2f, 1};
constexpr Color kDull{0.4f, 0.4f, 0.4f, 1};

// Three blazons in a row before the camera, the middle one right, with a cloud on another
// layer drifting in front of the first.
class BlazonsGameTest : public test::WorldTest {
 protected:
  BlazonsGameTest() {
    game_ = engine().assets().Create<ContentGame>("Blazons game");
    slot_ = engine().assets().Create<InterestPoint>("Current");
    // The manager is given only the interest point, so it reaches the game to complete through
    // this link.
    slot_->_contentGame = game_;
    engine().assets().ActivateAll();
    // One material is shared by all three blazons, with colour and metallic values unlike the
    // disabled ones, so that dulling, restoring and any leak from one blazon to another show up.
    shared_.SetColor(kGold);
    shared_.SetFloat(FlyingBlazon::kMetallic, 0.8f);
    Register("Blazons", [this](Scene& s) {
      SceneObject* root = s.CreateRoot("Blazons");
      manager_ = root->AddComponent<BlazonsGameManager>();
      SceneObject* camera = root->CreateChild("Camera");
      camera->transform().SetPosition({0, 0, -10});
      manager_->_mainCamera = camera->AddComponent<Camera>();
      for (int i = 0; i < 3; ++i) {
        SceneObject* o = root->CreateChild("Blazon " + std::to_string(i + 1));
        o->SetLayer(BlazonsGameManager::kBlazonLayer);
        // The blazons stand at x = -3, 0 and 3.
        o->transform().SetPosition({static_cast<float>(i - 1) * 3, 0, 0});
        o->AddComponent<BoxCollider>();
        o->AddComponent<Renderer>()->SetSharedMaterial(&shared_);
        auto* blazon = o->AddComponent<FlyingBlazon>();
        blazon->_textKey = "fail_" + std::to_string(i + 1);
        blazon->_blazonSprite = &pictures_[i];
        blazon->_correctOne = i == 1;
        blazon->_disabledColor = kDull;
        blazon->_disabledMetallic = 0.1f;
        blazons_.push_back(blazon);
      }
      SceneObject* cloud = root->CreateChild("Cloud");
      // The line from the camera at z = -10 to the first blazon at (-3, 0, 0) passes x = -2.1 at z
      // = -3. The cloud covers x from -4 to -2 there, so it really is in the way and only the
      // layer lets the press through.
      cloud->transform().SetPosition({-3, 0, -3});
      cloud->AddComponent<BoxCollider>()->SetSize({2, 2, 0.1f});
      manager_->_currentInterestPoint = slot_;
      manager_->_blasonImage = root->CreateChild("Picture")->AddComponent<Image>();
      manager_->_validateButton = root->CreateChild("Validate")->AddComponent<Button>();
      SceneObject* fail = root->CreateChild("Fail", false);
      manager_->_failPanel = fail;
      SceneObject* text = fail->CreateChild("Text");
      text->AddComponent<Text>();
      manager_->_failText = text->AddComponent<TextTranslated>();
      // The introduction starts hidden and the end panel shown, the reverse of what activation
      // should leave, so the first test proves that the manager sets both.
      manager_->_introductionPanel = root->CreateChild("Introduction", false);
      manager_->_endPanel = root->CreateChild("End");
    });
    Load("Blazons");
    Step();
    ContentGame::_onGameCompleted.Subscribe(&probe_, 1, [this] { ++completions_; });
  }
  // The static completion event would otherwise keep a handler that captures a destroyed fixture.
  // The pointer and physics world go next, before the base class tears down the rest.
  void TearDown() override {
    ContentGame::_onGameCompleted.Unsubscribe(&probe_, 1);
    pointer_.reset();
    physics_owner_.reset();
    WorldTest::TearDown();
  }

  // Press and release fall in separate frames so that each is seen.
  void Press(Vector2 point) {
    pointer_->Press(point);
    Step();
    pointer_->Release();
    Step();
  }
  void Press(FlyingBlazon* blazon) {
    // Aims at the blazon's centre as the camera sees it; the depth in z is dropped because the
    // pointer works in screen pixels.
    Vector3 p =
        manager_->_mainCamera->WorldToScreenPoint(blazon->scene_object().transform().position());
    Press({p.x, p.y});
  }
  // Reads the material the renderer actually draws with, which can differ from the shared one once
  // a blazon has been dulled.
  const Material* Look(int i) {
    return blazons_[i]->scene_object().GetComponent<Renderer>()->drawn_material();
  }
  bool Shown(const Ref<SceneObject>& panel) { return panel->active_self(); }

  // Goes before the engine, as its frame services must.
  std::unique_ptr<PhysicsWorld> physics_owner_ =
      std::make_unique<PhysicsWorld>(engine(), std::make_unique<BulletPhysicsEngine>());
  PhysicsWorld& physics_ = *physics_owner_;
  std::unique_ptr<test::ScriptedPointer> pointer_ =
      std::make_unique<test::ScriptedPointer>(engine());
  Material shared_{"Blazon"};
  Sprite pictures_[3] = {
      {"arms 1", nullptr, 8, 8}, {"arms 2", nullptr, 8, 8}, {"arms 3", nullptr, 8, 8}};
  ContentGame* game_ = nullptr;
  InterestPoint* slot_ = nullptr;
  BlazonsGameManager* manager_ = nullptr;
  std::vector<FlyingBlazon*> blazons_;
  Probe probe_;
  int completions_ = 0;
};

TEST_F(BlazonsGameTest, ActivationStartsCleanAndAPressSelectsThroughOtherLayers) {
  EXPECT_TRUE(Shown(manager_->_introductionPanel));
  EXPECT_FALSE(Shown(manager_->_endPanel));
  EXPECT_EQ(manager_->_blasonImage->color(), (Color{0, 0, 0, 0}));
  EXPECT_FALSE(manager_->_validateButton->interactable());

  Press(blazons_[0]);  // behind the cloud, which is on another layer
  EXPECT_EQ(manager_->_selectedBlazon, blazons_[0]);
  EXPECT_EQ(manager_->_blasonImage->sprite(), &pictures_[0]);
  EXPECT_EQ(manager_->_blasonImage->color(), Color::White());
  EXPECT_TRUE(manager_->_validateButton->interactable());

  // Nothing of the layer there: the selection stays.
  Press({5, 5});
  EXPECT_EQ(manager_->_selectedBlazon, blazons_[0]);
  EXPECT_EQ(manager_->_blasonImage->sprite(), &pictures_[0]);
  EXPECT_TRUE(manager_->_validateButton->interactable());

  // Shown again: the button is off though a blazon stays selected.
  manager_->scene_object().SetActive(false);
  manager_->scene_object().SetActive(true);
  EXPECT_FALSE(manager_->_validateButton->interactable());
  EXPECT_EQ(manager_->_blasonImage->color().a, 0);
  EXPECT_EQ(manager_->_selectedBlazon, blazons_[0]);
}

TEST_F(BlazonsGameTest, APressSelectsWhereTheFingerWentDown) {
  auto screen_of = [this](FlyingBlazon* blazon) {
    Vector3 p =
        manager_->_mainCamera->WorldToScreenPoint(blazon->scene_object().transform().position());
    return Vector2{p.x, p.y};
  };
  pointer_->Press(screen_of(blazons_[2]));
  Step();
  EXPECT_EQ(manager_->_selectedBlazon, blazons_[2]);
  pointer_->MoveTo(screen_of(blazons_[1]));
  Step();
  pointer_->Release();
  Step();
  EXPECT_EQ(manager_->_selectedBlazon, blazons_[2]);
  EXPECT_EQ(manager_->_blasonImage->sprite(), &pictures_[2]);
}

TEST_F(BlazonsGameTest, AWrongBlazonIsExplainedAndDulledThenTheRightOneWins) {
  Press(blazons_[2]);
  manager_->Validate();
  EXPECT_TRUE(Shown(manager_->_failPanel));
  // Text keys are numbered from 1, so the blazon at index 2 explains itself with fail_3.
  EXPECT_EQ(manager_->_failText->TextKey(), "fail_3");
  EXPECT_EQ(Look(2)->color(), kDull);
  EXPECT_FLOAT_EQ(Look(2)->GetFloat(FlyingBlazon::kMetallic), 0.1f);
  EXPECT_EQ(Look(0)->color(), kGold);
  EXPECT_EQ(shared_.color(), kGold);  // each blazon dulls its own material
  EXPECT_EQ(completions_, 0);
  // The button stays on after a failure because the wrong blazon is still selected, so it can be
  // validated again.
  EXPECT_TRUE(manager_->_validateButton->interactable());

  Press(blazons_[1]);
  manager_->Validate();
  EXPECT_TRUE(Shown(manager_->_endPanel));
  EXPECT_TRUE(game_->IsCompleted());
  EXPECT_EQ(completions_, 1);
  // Winning does not restore the blazons dulled on the way; only a restart does.
  EXPECT_EQ(Look(2)->color(), kDull);
}

TEST_F(BlazonsGameTest, TheSameWrongBlazonTwiceIsListedTwiceAndRestartRestoresIt) {
  Press(blazons_[0]);
  manager_->Validate();
  // The panel is hidden by hand so that the second validation has to show it again. No new press
  // is needed, as the selection is kept.
  manager_->_failPanel->SetActive(false);
  manager_->Validate();
  EXPECT_TRUE(Shown(manager_->_failPanel));
  EXPECT_EQ(manager_->_failText->TextKey(), "fail_1");
  ASSERT_EQ(manager_->_disabledBlazons.size(), 2u);
  EXPECT_EQ(manager_->_disabledBlazons[0], blazons_[0]);
  EXPECT_EQ(manager_->_disabledBlazons[1], blazons_[0]);

  manager_->Restart();
  EXPECT_TRUE(manager_->_disabledBlazons.empty());
  // With the blazon listed twice, the restart must still arrive at the original gold and 0.8, not
  // at the dulled values that were already in place when it was listed the second time.
  EXPECT_EQ(Look(0)->color(), kGold);
  EXPECT_FLOAT_EQ(Look(0)->GetFloat(FlyingBlazon::kMetallic), 0.8f);
}

TEST_F(BlazonsGameTest, ValidatingWithoutASelectionDoesNothing) {
  manager_->Validate();
  // The fail panel was created hidden, so an unchanged panel and the log line together show that
  // the call stopped early.
  EXPECT_FALSE(Shown(manager_->_failPanel));
  EXPECT_TRUE(log().Contains("no blazon is selected"));
}

}  // namespace
}  // namespace hv
