#include "viewers/simple_audio_player.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/backends/headless/headless_audio.h"
#include "platform/core/scene_object.h"
#include "support/installed.h"
#include "support/world_test.h"

namespace hv {
namespace {

// A commentary button as a content screen has it: source, image, picture switcher and player
// on one object, the player's references left empty.
class SimpleAudioPlayerTest : public test::WorldTest {
 protected:
  SimpleAudioPlayerTest()
      : clip("Commentary", 0.5),
        playing("Pause icon", nullptr, 64, 64),
        paused("Play icon", nullptr, 64, 64) {
    Register("Document", [this](Scene& s) {
      button = s.CreateRoot("Audio button");
      button->AddComponent<AudioSource>()->SetClip(&clip);
      auto* changer = button->AddComponent<SpriteChanger>();
      // Order matters: index 0 is the playing picture and index 1, the tests' picture 1, is the
      // paused one.
      changer->_sprites = {&playing, &paused};
      player = button->AddComponent<SimpleAudioPlayer>();
    });
    Load("Document");
    // Later plain steps also last 0.1 s, so the clip runs out on the fifth frame after playing
    // starts.
    StepWithDelta(0.1);
    source = button->GetComponent<AudioSource>();
    image = button->GetComponent<Image>();
  }

  const Sprite* Picture() const { return image->sprite(); }

  test::InstalledAudio audio;
  AudioClip clip;
  Sprite playing;
  Sprite paused;
  SceneObject* button = nullptr;
  SimpleAudioPlayer* player = nullptr;
  AudioSource* source = nullptr;
  Image* image = nullptr;
};

TEST_F(SimpleAudioPlayerTest, ButtonReturnsToPicture1InTheFrameTheClipIsFoundEnded) {
  player->TogglePlayPause();
  EXPECT_TRUE(source->is_playing());
  EXPECT_EQ(Picture(), &playing);
  Step(4);
  EXPECT_EQ(Picture(), &playing);
  Step();  // 0.5 s have played: the source stops as the frame starts
  EXPECT_FALSE(source->is_playing());
  EXPECT_EQ(Picture(), &paused);
  EXPECT_EQ(engine().tasks().waiting_count(), 0u) << "the watcher ended with the clip";
}

TEST_F(SimpleAudioPlayerTest, TogglePausesThenResumesWithThePlayingPicture) {
  player->TogglePlayPause();
  Step(2);
  player->TogglePlayPause();
  EXPECT_FALSE(source->is_playing());
  EXPECT_EQ(Picture(), &paused);
  // Five frames equal the whole clip, so it would have ended here if paused time counted.
  Step(5);
  player->TogglePlayPause();
  EXPECT_TRUE(source->is_playing());
  EXPECT_EQ(Picture(), &playing);
  Step(2);
  EXPECT_EQ(Picture(), &playing);
  Step();  // 0.2 s before the pause and 0.3 s after it
  EXPECT_EQ(Picture(), &paused);
}

TEST_F(SimpleAudioPlayerTest, StopBeforeAnyPlayShowsPicture1) {
  player->Stop();
  EXPECT_FALSE(source->is_playing());
  EXPECT_EQ(Picture(), &paused);
  EXPECT_TRUE(log().Entries().empty());
}

// After two plays and one pause, a single frame must leave no task waiting.
TEST_F(SimpleAudioPlayerTest, OlderWatcherOfADoublePlayEndsByItselfAfterThePause) {
  player->Play();
  player->Play();
  player->Pause();
  Step();
  EXPECT_EQ(engine().tasks().waiting_count(), 0u);
  EXPECT_EQ(Picture(), &paused);
}

TEST_F(SimpleAudioPlayerTest, ShownAgainAfterBeingHiddenWhilePlayingTheButtonShowsPicture1) {
  player->Play();
  Step();
  button->SetActive(false);  // the screen is hidden: its sound and its tasks end
  Step();
  button->SetActive(true);
  EXPECT_FALSE(source->is_playing());
  EXPECT_EQ(Picture(), &paused);
  // The toggle must start playback; a playing state kept from before the hiding would make it
  // pause instead.
  player->TogglePlayPause();
  EXPECT_EQ(Picture(), &playing);
}

TEST_F(SimpleAudioPlayerTest, UnwiredPlayerOnlyWarns) {
  SimpleAudioPlayer* bare = nullptr;
  Register("Bare",
           [&](Scene& s) { bare = s.CreateRoot("Bare")->AddComponent<SimpleAudioPlayer>(); });
  Load("Bare");
  bare->TogglePlayPause();
  bare->Pause();
  bare->Stop();
  // Comparing the whole log shows that the three calls together leave one warning, not one each.
  EXPECT_EQ(log().Lines(),
            (std::vector<std::string>{"[warning] SimpleAudioPlayer: no audio source on Bare"}));
}

}  // namespace
}  // namespace hv
