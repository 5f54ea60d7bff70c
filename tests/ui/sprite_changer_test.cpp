/*
 * Checks how a sprite changer swaps pictures on an image, hides and shows it through alpha, and
 * answers an index outside its list. The first fixture builds a one-object scene per test; the
 * animated one extends it with three frame sequences and steps a 0.1 s clock to follow the
 * playback. Sprites are fixture members and are compared by address, so a test knows exactly which
 * picture is shown.
 */
#include "ui/sprite_changer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "support/world_test.h"
#include "ui/sprite_changer_animated.h"

namespace hv {
namespace {

constexpr Color kTint{0.2f, 0.4f, 0.6f, 1};
constexpr const char* kWarning = "[warning] Incorrect spriteIndex, the sprite was not changed";

class SpriteChangerTest : public test::WorldTest {
 protected:
  // Builds one object with `configure` run on it before its components are created.
  SceneObject* Build(const std::function<void(SceneObject&)>& configure) {
    // The registered lambda captures this local and `configure` by reference, so the scene has to
    // be loaded before Build returns and must not be loaded again later.
    SceneObject* made = nullptr;
    Register("S", [&](Scene& s) {
      made = s.CreateRoot("Changer");
      configure(*made);
    });
    Load("S");
    return made;
  }
  // Starts with a picture and full alpha, so a test can see both being taken away. The three
  // colour channels differ, so a swapped or reset channel shows up.
  Image* TintedImage(SceneObject& o) {
    auto* image = o.AddComponent<Image>();
    image->SetColor(kTint);
    image->SetSprite(&a);
    return image;
  }
  // Alpha is left out on purpose: hiding and showing change it, while red, green and blue have to
  // survive both.
  static void ExpectTintKept(const Image& image) {
    EXPECT_EQ(image.color().r, kTint.r);
    EXPECT_EQ(image.color().g, kTint.g);
    EXPECT_EQ(image.color().b, kTint.b);
  }

  Sprite a{"a", nullptr, 8, 8}, b{"b", nullptr, 8, 8}, c{"c", nullptr, 8, 8};
};

// The hidden start clears the picture as well as the alpha. A single ChangeSprite undoes both and
// sets the flag back to true.
TEST_F(SpriteChangerTest, StartsHiddenWhenConfiguredSoAndAChangeShowsThePicture) {
  Image* image = nullptr;
  SpriteChanger* changer = nullptr;
  Build([&](SceneObject& o) {
    image = TintedImage(o);
    changer = o.AddComponent<SpriteChanger>();
    changer->_sprites = {&a, &b};
    changer->_spriteEnabled = false;
  });
  EXPECT_EQ(image->sprite(), nullptr);
  EXPECT_EQ(image->color().a, 0);
  ExpectTintKept(*image);

  changer->ChangeSprite(0);
  EXPECT_EQ(image->sprite(), &a);
  EXPECT_EQ(image->color().a, 1);
  EXPECT_TRUE(changer->_spriteEnabled);
  ExpectTintKept(*image);
}

TEST_F(SpriteChangerTest, AddsAnImageWhenTheObjectHasNone) {
  SpriteChanger* changer = nullptr;
  SceneObject* o = Build([&](SceneObject& obj) { changer = obj.AddComponent<SpriteChanger>(); });
  // The list is filled after loading, so the change has to work from the list as it is when
  // called.
  changer->_sprites = {&a};
  changer->ChangeSprite(0);
  ASSERT_NE(o->GetComponent<Image>(), nullptr);
  EXPECT_EQ(o->GetComponent<Image>()->sprite(), &a);
}

TEST_F(SpriteChangerTest, RefusedIndexWarnsKeepsThePictureAndStillShowsAHiddenImage) {
  Image* image = nullptr;
  SpriteChanger* changer = nullptr;
  Build([&](SceneObject& o) {
    image = TintedImage(o);
    changer = o.AddComponent<SpriteChanger>();
    changer->_sprites = {&a, &b};
  });
  // With two sprites the valid indices are 0 and 1, so -1 and 2 are the nearest refused values on
  // either side.
  for (int index : {-1, 2}) {
    SCOPED_TRACE(index);
    changer->ChangeSprite(1);
    changer->DisableSprite();
    log().Clear();
    changer->ChangeSprite(index);
    EXPECT_EQ(log().Lines(), (std::vector<std::string>{kWarning}));
    EXPECT_EQ(image->sprite(), nullptr) << "the hide cleared the picture; the refusal kept that";
    EXPECT_EQ(image->color().a, 1);

    // The second half starts from a visible picture: after sprite 1 is shown, the refused index
    // must leave it in place.
    changer->ChangeSprite(1);
    changer->ChangeSprite(index);
    EXPECT_EQ(image->sprite(), &b);
  }
}

// DisableSprite drops the sprite, and EnableSprite restores only the alpha, so the image is opaque
// but empty until a change assigns a picture.
TEST_F(SpriteChangerTest, EnableAfterDisableShowsNoPictureUntilTheNextChange) {
  Image* image = nullptr;
  SpriteChanger* changer = nullptr;
  Build([&](SceneObject& o) {
    image = TintedImage(o);
    changer = o.AddComponent<SpriteChanger>();
    changer->_sprites = {&a, &b};
  });
  changer->DisableSprite();
  changer->EnableSprite();
  EXPECT_EQ(image->sprite(), nullptr);
  EXPECT_EQ(image->color().a, 1);
  ExpectTintKept(*image);
  changer->ChangeSprite(1);
  EXPECT_EQ(image->sprite(), &b);
}

class SpriteChangerAnimatedTest : public SpriteChangerTest {
 protected:
  SpriteChangerAnimatedTest() {
    Build([&](SceneObject& o) {
      image = o.AddComponent<Image>();
      changer = o.AddComponent<SpriteChangerAnimated>();
      // Sequence 0 has three frames, sequence 1 has two and sequence 2 is empty, so valid list
      // indices run from 0 to 2.
      changer->_sprites = {{{&a, &b, &c}}, {{&c, &b}}, {}};
    });
    engine().clock().SetFrameDelta(0.1);
    // Uses up the first frame here, so that each Step in a test moves an animation on by 0.1 s.
    Step();
  }
  std::size_t WaitingTasks() { return engine().tasks().waiting_count(); }

  Image* image = nullptr;
  SpriteChangerAnimated* changer = nullptr;
};

TEST_F(SpriteChangerAnimatedTest, PlaysEachFrameOnTimeAndKeepsTheLast) {
  // Frame 0 appears within the call, before any step. At 0.1 s per frame, b follows on the first
  // step and c on the second; the task ends on the third.
  changer->ChangeSpriteWithAnimation(0, 0.1f);
  EXPECT_EQ(image->sprite(), &a);
  EXPECT_EQ(changer->_timeBetweenFrames, 0.1f);
  Step();
  EXPECT_EQ(image->sprite(), &b);
  Step();
  EXPECT_EQ(image->sprite(), &c);
  EXPECT_EQ(WaitingTasks(), 1u) << "one more interval after the last frame";
  Step();
  EXPECT_EQ(WaitingTasks(), 0u);
  EXPECT_EQ(image->sprite(), &c);
}

TEST_F(SpriteChangerAnimatedTest, NewAnimationInterruptsTheRunningOneAtOnce) {
  changer->ChangeSpriteWithAnimation(0, 0.1f);
  Step();
  changer->ChangeSpriteWithAnimation(1, 0.3f);
  EXPECT_EQ(image->sprite(), &c) << "the new sequence starts from its frame 0";
  // The 0.3 s interval spans three frames of 0.1 s: c stays for two steps and b arrives on the
  // third.
  Step(2);
  EXPECT_EQ(image->sprite(), &c) << "the first animation's frames no longer come";
  Step();
  EXPECT_EQ(image->sprite(), &b);
}

TEST_F(SpriteChangerAnimatedTest, EmptySequenceEndsAtOnceAndARefusedIndexLetsTheAnimationRun) {
  changer->ChangeSprite(0, 1);
  // The empty sequence leaves the b set just before and keeps no task waiting.
  changer->ChangeSpriteWithAnimation(2, 0.1f);
  EXPECT_EQ(image->sprite(), &b);
  EXPECT_EQ(WaitingTasks(), 0u);

  changer->ChangeSpriteWithAnimation(0, 0.1f);
  changer->DisableSprite();
  log().Clear();
  // Index 3 is one past the last sequence. The refusal comes before the new interval is stored, so
  // the running animation keeps its 0.1 s and shows b on the next step.
  changer->ChangeSpriteWithAnimation(3, 0.5f);
  EXPECT_EQ(log().Lines(), (std::vector<std::string>{kWarning}));
  EXPECT_EQ(image->color().a, 1) << "shown again before the refusal";
  EXPECT_EQ(changer->_timeBetweenFrames, 0.1f);
  Step();
  EXPECT_EQ(image->sprite(), &b);
}

TEST_F(SpriteChangerAnimatedTest, DirectFrameChangeNeitherShowsNorStopsAndRefusesBadIndices) {
  changer->ChangeSpriteWithAnimation(0, 0.1f);
  changer->DisableSprite();
  // The two-index form writes the sprite alone: alpha stays 0 and the animation keeps its own
  // position, going on to b and then c of sequence 0.
  changer->ChangeSprite(1, 1);
  EXPECT_EQ(image->sprite(), &b);
  EXPECT_EQ(image->color().a, 0);
  Step();
  EXPECT_EQ(image->sprite(), &b) << "the animation went on to its frame 1";
  Step();
  EXPECT_EQ(image->sprite(), &c);

  log().Clear();
  // Each pair breaks one bound: list below 0, list past the three sequences, frame past the two of
  // sequence 1, and frame below 0. Each adds one log line.
  for (auto [list, frame] : {std::pair{-1, 0}, {3, 0}, {1, 2}, {0, -1}}) {
    changer->ChangeSprite(list, frame);
  }
  EXPECT_EQ(log().Lines().size(), 4u);
  EXPECT_EQ(image->sprite(), &c);
}

}  // namespace
}  // namespace hv
