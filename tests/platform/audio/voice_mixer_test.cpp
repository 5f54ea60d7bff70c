/*
 * Mixes short clips through a VoiceMixer without a device and checks single output samples against
 * values worked out by hand. Time passes for a voice only as frames are mixed, so the tests place
 * themselves by counting frames. They cover resampling, pitch, pausing, stopping, the sum of
 * several voices and the mapping between mono and stereo.
 */
#include "platform/audio/voice_mixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_clip.h"

namespace hv {
namespace {

// A mono clip at 8 kHz whose samples climb by 0.01 a frame.
AudioClip Ramp(int frames) {
  std::vector<float> samples;
  for (int i = 0; i < frames; ++i) samples.push_back(0.01f * static_cast<float>(i));
  return AudioClip("ramp", 8000, 1, std::move(samples));
}

// Returns interleaved samples. Each call goes on where the last one stopped, so the calls on one
// mixer form a single timeline.
std::vector<float> Mix(VoiceMixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames * mixer.channels()));
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(VoiceMixerTest, AMonoClipSoundsOnBothChannelsAtTheOutputsRateAndEndsWithItsLength) {
  VoiceMixer mixer(16000, 2);  // twice the clip's rate: each clip frame lasts two
  const AudioClip clip = Ramp(50);
  const AudioOutput::VoiceId voice = mixer.StartVoice(clip, 1);
  const std::vector<float> out = Mix(mixer, 60);
  EXPECT_FLOAT_EQ(out[2 * 10], 0.05f);  // frame 10 is clip frame 5
  EXPECT_NEAR(out[2 * 11], 0.055f, 1e-6f) << "halfway between two clip frames";
  EXPECT_FLOAT_EQ(out[2 * 10 + 1], out[2 * 10]);
  EXPECT_TRUE(mixer.VoicePlaying(voice));
  // 60 output frames at 16 kHz use up 30 clip frames at 8 kHz.
  EXPECT_NEAR(mixer.VoicePosition(voice), 30.0 / 8000, 1e-9);
  const std::vector<float> rest = Mix(mixer, 60);
  // Frame 39 here is output frame 99, or clip frame 49.5. With no frame 50 to blend towards, the
  // last value is held.
  EXPECT_FLOAT_EQ(rest[2 * 39], 0.49f) << "the last clip frame";
  EXPECT_FLOAT_EQ(rest[2 * 40], 0.0f) << "silence after the end";
  EXPECT_FALSE(mixer.VoicePlaying(voice));
  // A voice that ran out stays at the clip's length, while a stopped one reports 0.
  EXPECT_NEAR(mixer.VoicePosition(voice), clip.length(), 1e-9);
}

TEST(VoiceMixerTest, PitchPausesAndStopsChangeWhatIsHeard) {
  VoiceMixer mixer(8000, 1);
  const AudioClip clip = Ramp(100);
  const AudioOutput::VoiceId fast = mixer.StartVoice(clip, 2);
  EXPECT_FLOAT_EQ(Mix(mixer, 10)[5], 0.10f) << "twice as fast: clip frame 10 at frame 5";
  mixer.PauseVoice(fast);
  const double held = mixer.VoicePosition(fast);
  EXPECT_FLOAT_EQ(Mix(mixer, 10)[3], 0.0f) << "a paused voice is silent";
  EXPECT_FALSE(mixer.VoicePlaying(fast));
  EXPECT_DOUBLE_EQ(mixer.VoicePosition(fast), held);
  mixer.ResumeVoice(fast);
  mixer.SetVoicePitch(fast, 1);
  // Ten frames at pitch 2 led to clip frame 20, whose value is 0.20.
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.20f) << "on from where it was, at the new pitch";
  mixer.StopVoice(fast);
  EXPECT_FALSE(mixer.VoicePlaying(fast));
  EXPECT_EQ(mixer.VoicePosition(fast), 0);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.0f);
}

TEST(VoiceMixerTest, VoicesAddUpWithinFullScaleAndAStereoClipFoldsOntoMono) {
  VoiceMixer mixer(8000, 1);
  const AudioClip loud("loud", 8000, 1, std::vector<float>(10, 0.7f));
  mixer.StartVoice(loud, 1);
  mixer.StartVoice(loud, 1);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 1.0f) << "0.7 + 0.7, clipped";
  VoiceMixer mono(8000, 1);
  const AudioClip stereo("stereo", 8000, 2, {0.2f, 0.6f, 0.2f, 0.6f});
  mono.StartVoice(stereo, 1);
  // The two channels are averaged, (0.2 + 0.6) / 2 = 0.4; a plain sum would give 0.8.
  EXPECT_FLOAT_EQ(Mix(mono, 1)[0], 0.4f);
}

}  // namespace
}  // namespace hv
