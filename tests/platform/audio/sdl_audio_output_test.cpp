#include "platform/backends/desktop/sdl_audio_output.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/audio_clip.h"

namespace hv {
namespace {

// SDL's dummy driver takes the stream at the device's pace and plays it nowhere, so the
// device, its thread and the mixing run as they do on a real sound card.
TEST(SdlAudioOutputTest, AVoiceIsPlayedThroughTheDeviceToItsEnd) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudioOutput output;
  std::string error;
  ASSERT_TRUE(output.Open(error)) << error;
  const AudioClip clip("tone", 8000, 1, std::vector<float>(800, 0.25f));  // 0.1 s
  const AudioOutput::VoiceId voice = output.StartVoice(clip, 1);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (output.VoicePlaying(voice) && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(output.VoicePlaying(voice)) << "the device never took the voice to its end";
  EXPECT_NEAR(output.VoicePosition(voice), 0.1, 1e-6);
}

}  // namespace
}  // namespace hv
