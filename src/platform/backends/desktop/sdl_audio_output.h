#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/voice_mixer.h"

namespace hv {

// The computer's speakers through SDL: a stereo float stream at 48 kHz, mixed by the
// VoiceMixer this output is, on SDL's audio thread.
class SdlAudioOutput : public VoiceMixer {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;

  SdlAudioOutput();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens the default device and starts it; false with `error` when there is none (the run
  // then stays silent).
  bool Open(std::string& error);
  bool open() const { return device_ != 0; }

 private:
  static void Fill(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  bool subsystem_ = false;
};

}  // namespace hv
