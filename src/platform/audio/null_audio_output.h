#pragma once

#include "platform/audio/audio_output.h"

namespace hv {

// The sound output of a device without one: no voice ever starts, so sources stay silent and
// report that they are not playing.
class NullAudioOutput : public AudioOutput {
 public:
  VoiceId StartVoice(const AudioClip&, float) override { return kNoVoice; }
  void PauseVoice(VoiceId) override {}
  void ResumeVoice(VoiceId) override {}
  void StopVoice(VoiceId) override {}
  void SetVoicePitch(VoiceId, float) override {}
  bool VoicePlaying(VoiceId) const override { return false; }
  double VoicePosition(VoiceId) const override { return 0; }
};

}  // namespace hv
