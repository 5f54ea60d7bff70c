#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "platform/audio/audio_output.h"

namespace hv {

// An output that mixes its voices in software into an interleaved float stream of its own
// rate and channels, for a sound device that asks for blocks of samples (Mix) from its own
// thread. Each voice reads its clip at the clip's rate times its pitch, with linear
// interpolation; a mono clip sounds on every channel and a stereo one folds onto a mono
// output. Voices add up, clipped to -1..1. It installs nothing: its owner does.
class VoiceMixer : public AudioOutput {
 public:
  VoiceMixer(int sample_rate, int channels);

  VoiceId StartVoice(const AudioClip& clip, float pitch) override;
  void PauseVoice(VoiceId voice) override;
  void ResumeVoice(VoiceId voice) override;
  void StopVoice(VoiceId voice) override;
  void SetVoicePitch(VoiceId voice, float pitch) override;
  bool VoicePlaying(VoiceId voice) const override;
  double VoicePosition(VoiceId voice) const override;

  // Fills `out` with `frames` frames of the output's channels, advancing every voice.
  void Mix(float* out, int frames);

  int sample_rate() const { return sample_rate_; }
  int channels() const { return channels_; }

 private:
  struct Voice {
    std::vector<float> samples;  // a copy of the clip's, which may go before its voice
    int channels = 1;
    double frames = 0;    // in the clip
    double step = 1;      // clip frames per output frame: clip rate × pitch / output rate
    double rate = 1;      // the clip's
    double position = 0;  // in clip frames
    bool paused = false;
  };

  const int sample_rate_;
  const int channels_;
  mutable std::mutex mutex_;
  std::map<VoiceId, Voice> voices_;
};

}  // namespace hv
