#include "platform/backends/desktop/sdl_audio_output.h"

#include <SDL2/SDL.h>

namespace hv {

SdlAudioOutput::SdlAudioOutput() : VoiceMixer(kSampleRate, kChannels) {}

SdlAudioOutput::~SdlAudioOutput() {
  // Closing waits for the callback: nothing mixes past this point.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open(std::string& error) {
  if (device_ != 0) return true;
  if (!subsystem_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return false;
    }
    subsystem_ = true;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kChannels;
  wanted.samples = 1024;  // about 21 ms a block
  wanted.callback = &SdlAudioOutput::Fill;
  wanted.userdata = this;
  // SDL converts to whatever the device takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  // The subsystem stays started here; subsystem_ keeps a retry from starting it twice.
  if (device_ == 0) {
    error = SDL_GetError();
    return false;
  }
  // SDL opens a device paused, so the callback first runs after this.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::Fill(void* self, std::uint8_t* stream, int bytes) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  // Bytes become frames: 8192 bytes are 2048 floats, or 1024 stereo frames.
  output->Mix(reinterpret_cast<float*>(stream),
              bytes / static_cast<int>(sizeof(float)) / output->channels());
}

}  // namespace hv
