#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/backends/headless/headless_audio.h"
#include "platform/core/scene_object.h"
#include "support/installed.h"
#include "support/world_test.h"

namespace hv {
namespace {

class AudioSourceTest : public test::WorldTest {
 protected:
  AudioSourceTest() : clip("Commentary", 0.5) {
    // The build function runs inside Load, so object and source are null until then.
    Register("S", [this](Scene& s) {
      object = s.CreateRoot("Speaker");
      source = object->AddComponent<AudioSource>();
      source->SetClip(&clip);
    });
    Load("S");
    // Later Step calls keep this delta, so Step(4) moves a source at pitch 1 on by 0.4 s.
    StepWithDelta(0.1);
  }

  std::optional<test::InstalledAudio> audio{std::in_place};
  AudioClip clip;
  SceneObject* object = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysInRealTimeAndEndsByItselfAtTheClipsEnd) {
  engine().clock().SetTimeScale(0);  // playback follows real time, not the scaled clock
  source->Play();
  EXPECT_TRUE(source->is_playing());
  EXPECT_DOUBLE_EQ(source->time(), 0);
  Step(4);
  EXPECT_TRUE(source->is_playing());
  EXPECT_NEAR(source->time(), 0.4, 1e-9);
  // The fifth step brings the place to 0.5 s, the clip's whole length.
  Step();
  EXPECT_FALSE(source->is_playing());
  EXPECT_DOUBLE_EQ(source->time(), 0) << "an ended source is back at the start";
  source->Play();
  EXPECT_TRUE(source->is_playing()) << "an ended clip plays again from the start";
  EXPECT_EQ(audio->starts(),
            (std::vector<HeadlessAudio::Start>{{"Commentary", 1}, {"Commentary", 1}}));
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceStopRewindsAndPlayWhilePlayingRestarts) {
  source->Play();
  Step(2);
  source->Pause();
  EXPECT_FALSE(source->is_playing());
  EXPECT_TRUE(source->is_paused());
  // Ten steps are a full second, twice the clip's length, so a pause that let time run would end
  // the clip here.
  Step(10);
  EXPECT_NEAR(source->time(), 0.2, 1e-9);
  source->Play();
  EXPECT_TRUE(source->is_playing());
  Step(2);
  EXPECT_NEAR(source->time(), 0.4, 1e-9) << "play after pause resumes";
  source->Play();
  EXPECT_DOUBLE_EQ(source->time(), 0) << "play while playing restarts";
  Step();
  source->Stop();
  EXPECT_FALSE(source->is_playing());
  EXPECT_FALSE(source->is_paused());
  EXPECT_DOUBLE_EQ(source->time(), 0);
  EXPECT_EQ(audio->voice_count(), 0u);
  source->Pause();  // nothing to pause
  EXPECT_FALSE(source->is_paused());
}

TEST_F(AudioSourceTest, PitchIsPlaybackSpeedFromTheMomentItChanges) {
  source->SetPitch(2);
  source->Play();
  Step(2);
  EXPECT_NEAR(source->time(), 0.4, 1e-6);
  source->SetPitch(0.5f);
  Step(1);
  // From 0.4 s, one step of 0.1 s at half speed adds 0.05 s; the part already played is not
  // rescaled.
  EXPECT_NEAR(source->time(), 0.45, 1e-6);
  EXPECT_TRUE(source->is_playing());
  // The 0.05 s left take 0.1 s at half speed, and the second step keeps rounding from deciding the
  // result.
  Step(2);
  EXPECT_FALSE(source->is_playing());
  // A negative pitch is held at 0; there is no playing backwards.
  source->SetPitch(-3);
  EXPECT_FLOAT_EQ(source->pitch(), 0);
}

TEST_F(AudioSourceTest, HidingOrDestroyingTheObjectSilencesItAndANewClipStopsTheOld) {
  source->Play();
  object->SetActive(false);
  EXPECT_FALSE(source->is_playing());
  // Playing while the object is hidden starts nothing and logs a warning that names the object.
  source->Play();
  EXPECT_FALSE(source->is_playing());
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Can not play a disabled audio source: Speaker"));

  object->SetActive(true);
  source->Play();
  AudioClip other("Other", 2);
  source->SetClip(&other);
  EXPECT_FALSE(source->is_playing());
  source->Play();
  // 0.6 s is past the end of the old 0.5 s clip.
  Step(6);
  EXPECT_TRUE(source->is_playing()) << "the new clip is 2 s long";
  object->Destroy();
  EXPECT_EQ(audio->voice_count(), 0u);
}

TEST_F(AudioSourceTest, WithoutAnOutputOrAClipNothingPlays) {
  source->SetClip(nullptr);
  source->Play();
  EXPECT_FALSE(source->is_playing());
  EXPECT_EQ(audio->voice_count(), 0u);

  source->SetClip(&clip);
  source->Play();
  // The output goes while the source is playing, so the source is left with a voice that no longer
  // exists.
  audio.reset();
  EXPECT_FALSE(source->is_playing()) << "a voice of a removed output is gone";
  source->Play();
  EXPECT_FALSE(source->is_playing()) << "the null output that stands in plays nothing";
  EXPECT_EQ(source->time(), 0);

  audio.emplace();
  source->Play();
  EXPECT_TRUE(source->is_playing()) << "a new output plays again";
}

}  // namespace
}  // namespace hv
