#include "viewers/content_commentary.h"

#include <gtest/gtest.h>

#include "platform/backends/headless/headless_audio.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/image.h"
#include "support/installed.h"
#include "ui/sprite_changer.h"
#include "viewers/viewer_fixture.h"

namespace hv {
namespace {

using Languages = LanguageManager::Languages;

// The introduction screen with its commentary button: interest point 1 speaks for 2 s in
// French and 3 s in English, 2 has an English clip only, 3 has no introduction at all.
class ContentCommentaryTest : public test::ViewerTest {
 protected:
  ContentCommentaryTest()
      : fr1_("ip1_fr.ogg", 2.0),
        en1_("ip1_en.ogg", 3.0),
        en2_("ip2_en.ogg", 1.0),
        playing_("Playing", nullptr, 64, 64),
        paused_("Paused", nullptr, 64, 64) {
    language().LoadLanguage(Languages::french);
    Register("Introduction", [this](Scene& s) {
      screen_ = s.CreateRoot("Introduction")->CreateChild("Screen", false);
      commentary_ = screen_->AddComponent<ContentCommentary>();
      button_ = screen_->CreateChild("Commentary");
      // Idle, the button shows its paused picture, as authored.
      button_->AddComponent<Image>()->SetSprite(&paused_);
      source_ = button_->AddComponent<AudioSource>();
      auto* pictures = button_->AddComponent<SpriteChanger>();
      pictures->_sprites = {&playing_, &paused_};
      player_ = button_->AddComponent<SimpleAudioPlayer>();
      player_->_audioSource = source_;
      player_->_audioButtonSprite = pictures;
      commentary_->_interestPoint = &slot();
      commentary_->_contentType = Content::Type::Introduction;
      commentary_->_player = player_;
      commentary_->_languageManager = &language();
      commentary_->SetClips(ip(1)._contentIntroduction.get(), &fr1_, &en1_);
      commentary_->SetClips(ip(2)._contentIntroduction.get(), nullptr, &en2_);
    });
    Load("Introduction");
  }
  void Show(int id) {
    MakeCurrent(id);
    screen_->SetActive(true);
  }
  void Hide() { screen_->SetActive(false); }
  const Sprite* Picture() const { return button_->GetComponent<Image>()->sprite(); }
  // Runs frames of `seconds` each until `total` seconds have passed.
  void Run(double total, double seconds = 0.1) {
    StepWithDelta(seconds, static_cast<int>(total / seconds + 0.5));
  }

  test::InstalledAudio audio_;
  AudioClip fr1_, en1_, en2_;
  Sprite playing_, paused_;
  SceneObject* screen_ = nullptr;
  SceneObject* button_ = nullptr;
  ContentCommentary* commentary_ = nullptr;
  AudioSource* source_ = nullptr;
  SimpleAudioPlayer* player_ = nullptr;
};

TEST_F(ContentCommentaryTest, ACommentaryPlaysForItsLengthAndTheButtonTurnsBackToPausedByItself) {
  Show(1);
  ASSERT_TRUE(button_->active_self());
  EXPECT_EQ(source_->clip(), &fr1_);
  EXPECT_EQ(Picture(), &paused_);
  player_->TogglePlayPause();
  EXPECT_EQ(Picture(), &playing_);
  Run(1.9);
  EXPECT_TRUE(source_->is_playing());
  EXPECT_NEAR(source_->time(), 1.9, 1e-6);
  EXPECT_EQ(Picture(), &playing_);
  Run(0.1);  // 2 s: the clip ends as the frame starts and the watcher sees it
  EXPECT_FALSE(source_->is_playing());
  EXPECT_EQ(Picture(), &paused_);
  EXPECT_EQ(audio_.starts(), (std::vector<HeadlessAudio::Start>{{"ip1_fr.ogg", 1}}));
}

TEST_F(ContentCommentaryTest, ALanguageSwitchMidPlayPlaysTheNewLanguagesClipFromItsStart) {
  Show(1);
  player_->Play();
  Run(1.0);
  language().LoadLanguage(Languages::english);
  EXPECT_EQ(source_->clip(), &en1_);
  EXPECT_TRUE(source_->is_playing());
  EXPECT_NEAR(source_->time(), 0, 1e-6);
  EXPECT_EQ(Picture(), &playing_);
  // The same language read again, as after a download, does not interrupt it.
  Run(0.5);
  language().LoadLanguage(Languages::english);
  EXPECT_TRUE(source_->is_playing());
  EXPECT_NEAR(source_->time(), 0.5, 1e-6);
  Run(2.4);
  EXPECT_EQ(Picture(), &playing_) << "the English clip is the longer one";
  Run(0.1);
  EXPECT_EQ(Picture(), &paused_);

  // Paused, a switch only readies the other clip.
  player_->Play();
  Run(0.5);
  player_->Pause();
  language().LoadLanguage(Languages::french);
  EXPECT_EQ(source_->clip(), &fr1_);
  EXPECT_FALSE(source_->is_playing());
  EXPECT_EQ(Picture(), &paused_);
  player_->TogglePlayPause();
  EXPECT_NEAR(source_->time(), 0, 1e-6);
  EXPECT_EQ(audio_.starts().back(), (HeadlessAudio::Start{"ip1_fr.ogg", 1}));
}

TEST_F(ContentCommentaryTest, LeavingTheScreenStopsItAndEachShowingTakesTheContentShown) {
  Show(1);
  player_->Play();
  Run(0.5);
  Hide();
  EXPECT_FALSE(source_->is_playing());
  EXPECT_EQ(audio_.voice_count(), 0u);
  EXPECT_EQ(Picture(), &paused_);
  Run(1.0);

  // Interest point 2 speaks in English only: in French its button is hidden.
  Show(2);
  EXPECT_FALSE(button_->active_self());
  language().LoadLanguage(Languages::english);
  EXPECT_TRUE(button_->active_self());
  EXPECT_EQ(source_->clip(), &en2_);
  EXPECT_FALSE(source_->is_playing()) << "nothing plays until the visitor asks";
  Hide();

  // Interest point 3 has no introduction: nothing to play.
  Show(3);
  EXPECT_FALSE(button_->active_self());
  EXPECT_EQ(source_->clip(), nullptr);
  Hide();
  // A language change while hidden reaches nothing.
  language().LoadLanguage(Languages::french);
  EXPECT_EQ(source_->clip(), nullptr);
  Show(1);
  EXPECT_EQ(source_->clip(), &fr1_);
  EXPECT_EQ(Picture(), &paused_);
}

}  // namespace
}  // namespace hv
