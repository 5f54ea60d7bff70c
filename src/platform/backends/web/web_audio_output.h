#pragma once

#include "platform/audio/audio_output.h"

namespace hv {

// Sound through the browser's Web Audio: each voice plays its clip's samples from an audio
// buffer, uploaded once per clip, at its pitch. Positions follow the visit's clock, as the
// headless output's do, so a script reads the same times in both; a clip known only by its
// length plays silently by that clock. Browsers start sound only after a tap; the page resumes it
// at the first one.
class WebAudioOutput : public AudioOutput {
 public:
  WebAudioOutput();
  ~WebAudioOutput() override;
  WebAudioOutput(const WebAudioOutput&) = delete;
  WebAudioOutput& operator=(const WebAudioOutput&) = delete;

  VoiceId StartVoice(const AudioClip& clip, float pitch) override;
  void PauseVoice(VoiceId voice) override;
  void ResumeVoice(VoiceId voice) override;
  void StopVoice(VoiceId voice) override;
  void SetVoicePitch(VoiceId voice, float pitch) override;
  bool VoicePlaying(VoiceId voice) const override;
  double VoicePosition(VoiceId voice) const override;
};

}  // namespace hv
