/*
 * Tests clips as plain data first, then a player that runs them on an object in a stepped engine.
 * A trigger on the Animator selects a clip by name, the player samples it as scaled time passes,
 * and writes position, rotation and colour to the object. Expected values rest on 60 frames per
 * second and on the frame of the trigger adding no time.
 */
#include "platform/animation/animation_player.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/toolkit/animator.h"
#include "platform/toolkit/image.h"
#include "support/world_test.h"

namespace hv {
namespace {

TEST(AnimationClipTest, SamplesBetweenKeysAndHoldsBeyondThem) {
  // Keys arrive out of order and one is replaced. At 0.25 the height is 4 * 0.25 = 1, where the
  // replaced key would give 0.5. Times outside the keys hold the nearest one, so the lone colour
  // key also answers at 0, while a track without keys returns nothing.
  AnimationClip clip("Lift");
  clip.AddPosition(1, {0, 2, 0});
  clip.AddPosition(0, {0, 0, 0});
  clip.AddPosition(1, {0, 4, 0});  // replaces the key at 1
  clip.AddColor(0.5f, {1, 0, 0, 1});
  EXPECT_FLOAT_EQ(clip.length(), 1);
  EXPECT_FLOAT_EQ(clip.PositionAt(-1)->y, 0);
  EXPECT_FLOAT_EQ(clip.PositionAt(0.25f)->y, 1);
  EXPECT_FLOAT_EQ(clip.PositionAt(7)->y, 4);
  EXPECT_FALSE(clip.RotationAt(0.5f));
  EXPECT_EQ(*clip.ColorAt(0), (Color{1, 0, 0, 1}));

  AnimationClip turn;
  turn.AddRotation(0, Quaternion::Identity());
  turn.AddRotation(2, Quaternion::Euler(0, 180, 0));
  EXPECT_TRUE(Quaternion::SameRotation(*turn.RotationAt(1), Quaternion::Euler(0, 90, 0), 0.01f));
}

class AnimationPlayerTest : public test::WorldTest {
 protected:
  AnimationPlayerTest() {
    auto up = std::make_shared<AnimationClip>("UP");
    up->AddPosition(0, {0, 0, 0});
    up->AddPosition(1, {0, 2, 0});
    auto flip = std::make_shared<AnimationClip>("Flip");
    flip->AddRotation(0, Quaternion::Identity());
    flip->AddRotation(0.5f, Quaternion::Euler(180, 0, 0));
    flip->AddColor(0.5f, {0, 0, 1, 1});
    // The builder holds its own shared pointers to the clips, since the constructor's locals are
    // gone once it returns.
    Register("Cards", [=, this](Scene& s) {
      card_ = s.CreateRoot("Card");
      animator_ = card_->AddComponent<Animator>();
      player_ = card_->AddComponent<AnimationPlayer>();
      player_->AddClip("UP", up);
      player_->AddClip("Flip", flip);
    });
    Load("Cards");
  }

  SceneObject* card_ = nullptr;
  Animator* animator_ = nullptr;
  AnimationPlayer* player_ = nullptr;
};

TEST_F(AnimationPlayerTest, ATriggerPlaysItsClipInScaledTimeAndTheLastValueStays) {
  card_->transform().SetLocalPosition({5, 5, 5});
  animator_->SetTrigger("UP");
  // The first key is applied by the trigger itself, before any frame, and replaces the old
  // position instead of adding to it.
  EXPECT_EQ(card_->transform().local_position(), (Vector3{0, 0, 0}));
  // Stepped apart because it does not advance the clip: the next 30 frames make 0.5 s and a height
  // of 1. One frame more would add 0.033, well outside the tolerance.
  Step();  // the frame of the trigger
  Step(30);
  EXPECT_NEAR(card_->transform().local_position().y, 1, 1e-3f);
  engine().clock().SetTimeScale(0);
  Step(30);
  EXPECT_NEAR(card_->transform().local_position().y, 1, 1e-3f);
  engine().clock().SetTimeScale(1);
  Step(60);
  EXPECT_FLOAT_EQ(card_->transform().local_position().y, 2);
  EXPECT_FALSE(player_->playing());

  animator_->SetTrigger("unknown");
  EXPECT_EQ(player_->current()->name(), "UP");
}

TEST_F(AnimationPlayerTest, ANewTriggerInterruptsAndTintsTheObjectsGraphicOrMaterial) {
  animator_->SetTrigger("UP");
  // One frame for the trigger and 19 of playing lift the card to 2 * 19 / 60, about 0.63, which is
  // why the check after the interruption asks for more than 0.5.
  Step(20);
  animator_->SetTrigger("Flip");
  Step(40);
  EXPECT_EQ(player_->current()->name(), "Flip");
  EXPECT_TRUE(Quaternion::SameRotation(card_->transform().local_rotation(),
                                       Quaternion::Euler(180, 0, 0), 0.01f));
  // The position track belongs to the interrupted clip: it stays where it was left.
  EXPECT_GT(card_->transform().local_position().y, 0.5f);

  // No graphic: the renderer's own material takes the colour, the shared one stays.
  Material shared("Card");
  auto* renderer = card_->AddComponent<Renderer>();
  renderer->SetSharedMaterial(&shared);
  // Flip has already finished, so it is triggered again to play with the renderer in place.
  animator_->SetTrigger("Flip");
  Step(40);
  EXPECT_EQ(renderer->drawn_material()->color(), (Color{0, 0, 1, 1}));
  EXPECT_EQ(shared.color(), Color::White());
}

TEST_F(AnimationPlayerTest, ALoopingDefaultClipPlaysFromEachActivation) {
  auto path = std::make_shared<AnimationClip>("Flight");
  path->AddPosition(0, {0, 0, 0});
  path->AddPosition(1, {4, 0, 0});
  path->AddPosition(2, {0, 0, 0});
  path->SetLoop(true);
  player_->SetDefaultClip(path);
  card_->SetActive(false);
  card_->SetActive(true);
  // The clip lasts 2 s, so 2.5 s wraps to 0.5 s and x = 2. Without the loop it would rest on its
  // last key, at 0.
  Step(1 + 150);  // 2.5 s: halfway back along the first leg again
  EXPECT_NEAR(card_->transform().local_position().x, 2, 1e-2f);
  EXPECT_TRUE(player_->playing());
  card_->SetActive(false);
  card_->SetActive(true);
  // No frame is stepped here, so activation itself must rewind to the first key; a resumed clip
  // would still be near 2.
  EXPECT_EQ(card_->transform().local_position().x, 0);
}

}  // namespace
}  // namespace hv
