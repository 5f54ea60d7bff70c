#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

// Plays one clip through the installed audio output. Play starts the clip from its beginning,
// or resumes it when paused; the clip then plays in real time and stops by itself at its end.
// The sound stops when the source's object is hidden or destroyed.
class AudioSource : public Component {
  HV_KIND(AudioSource)

 public:
  AudioClip* clip() const { return clip_.get(); }
  // A new clip stops what was playing.
  void SetClip(AudioClip* clip);
  // Playback speed, 1 = normal; negative values count as 0.
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);

  void Play();
  void Pause();
  void Stop();

  // Sounding now: false when paused, stopped or ended.
  bool is_playing() const;
  bool is_paused() const { return paused_ && Output() != nullptr; }
  // Seconds into the clip; 0 when stopped or ended.
  double time() const;

 protected:
  void OnDeactivate() override;
  void OnDestroy() override;

 private:
  // The output that holds this source's voice, if it is still the installed one.
  AudioOutput* Output() const;
  void Release();

  Ref<AudioClip> clip_;
  float pitch_ = 1;
  AudioOutput::VoiceId voice_ = AudioOutput::kNoVoice;
  bool paused_ = false;
};

}  // namespace hv
