#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

namespace hv {

// A silent audio output that plays by the engine's real-time clock: a voice's position is the
// real time it has spent unpaused, times its pitch, and it ends once that reaches the clip's
// length. Voices advance only when the clock does, so
// a run stays deterministic.
class HeadlessAudio : public AudioOutput {
 public:
  // What StartVoice was asked to play, in order.
  struct Start {
    std::string clip;
    float pitch;
    bool operator==(const Start&) const = default;
  };

  HeadlessAudio() = default;
  HeadlessAudio(const HeadlessAudio&) = delete;
  HeadlessAudio& operator=(const HeadlessAudio&) = delete;

  VoiceId StartVoice(const AudioClip& clip, float pitch) override;
  void PauseVoice(VoiceId voice) override;
  void ResumeVoice(VoiceId voice) override;
  void StopVoice(VoiceId voice) override;
  void SetVoicePitch(VoiceId voice, float pitch) override;
  bool VoicePlaying(VoiceId voice) const override;
  double VoicePosition(VoiceId voice) const override;

  const std::vector<Start>& starts() const { return starts_; }
  // Voices started and not yet stopped, ended ones included.
  std::size_t voice_count() const { return voices_.size(); }

 private:
  struct Voice {
    double length;
    float pitch;
    double position;  // at `since`
    double since;     // real time of the last change
    bool paused;
  };

  static double Now();
  static double PositionOf(const Voice& voice);
  // Folds the time played so far into the position, before a change of pitch or pause.
  static void Settle(Voice& voice);

  std::map<VoiceId, Voice> voices_;
  std::vector<Start> starts_;
};

}  // namespace hv
