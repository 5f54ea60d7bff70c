#pragma once

#include <cstdint>

namespace hv {

class AudioClip;

// The device's sound output: plays clips on voices. A voice plays its clip once, from the
// start, at a pitch (1 = normal speed), and ends by itself at the clip's end. Audio sources
// reach it through Current().
class AudioOutput {
 public:
  using VoiceId = std::uint64_t;
  static constexpr VoiceId kNoVoice = 0;

  virtual ~AudioOutput() = default;

  virtual VoiceId StartVoice(const AudioClip& clip, float pitch) = 0;
  // Each of these ignores a voice it does not know (ended voices stay known until stopped).
  virtual void PauseVoice(VoiceId voice) = 0;
  virtual void ResumeVoice(VoiceId voice) = 0;
  virtual void StopVoice(VoiceId voice) = 0;
  virtual void SetVoicePitch(VoiceId voice, float pitch) = 0;
  // Sounding now: false once paused or ended, and for an unknown voice.
  virtual bool VoicePlaying(VoiceId voice) const = 0;
  // Seconds into the clip; 0 for an unknown voice.
  virtual double VoicePosition(VoiceId voice) const = 0;

  // The installed service; until the composition root installs one, and after
  // Install(nullptr), a NullAudioOutput that plays nothing. Never null; not owned.
  static AudioOutput* Current();
  static void Install(AudioOutput* output);

 protected:
  // Unique across every output of the process, so a voice id kept past a change of output
  // can never name another output's voice.
  static VoiceId NewVoiceId();
};

}  // namespace hv
