#include "platform/audio/audio_source.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/system/log.h"

namespace hv {

void AudioSource::SetClip(AudioClip* clip) {
  if (clip_ == clip && clip_.Live() == (clip != nullptr)) return;
  Release();
  clip_ = clip;
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::isfinite(pitch) && pitch > 0 ? pitch : 0;
  if (AudioOutput* output = Output()) output->SetVoicePitch(voice_, pitch_);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source: " + scene_object().name());
    return;
  }
  AudioOutput* output = AudioOutput::Current();
  if (paused_ && Output()) {
    paused_ = false;
    output->ResumeVoice(voice_);
    if (output->VoicePlaying(voice_)) return;
    // The voice was lost (the output changed): start again.
  }
  Release();
  if (!clip_) return;
  voice_ = output->StartVoice(*clip_, pitch_);
}

void AudioSource::Pause() {
  AudioOutput* output = Output();
  if (!output || !output->VoicePlaying(voice_)) return;
  output->PauseVoice(voice_);
  paused_ = true;
}

void AudioSource::Stop() { Release(); }

bool AudioSource::is_playing() const {
  AudioOutput* output = Output();
  return output && output->VoicePlaying(voice_);
}

double AudioSource::time() const {
  AudioOutput* output = Output();
  if (!output || (!paused_ && !output->VoicePlaying(voice_))) return 0;
  return output->VoicePosition(voice_);
}

void AudioSource::OnDeactivate() { Release(); }

void AudioSource::OnDestroy() { Release(); }

AudioOutput* AudioSource::Output() const {
  // Voice ids are unique across outputs, so an output that never started this voice simply
  // does not know it; asking the current one is safe after a change of output.
  return voice_ != AudioOutput::kNoVoice ? AudioOutput::Current() : nullptr;
}

void AudioSource::Release() {
  if (AudioOutput* output = Output()) output->StopVoice(voice_);
  voice_ = AudioOutput::kNoVoice;
  paused_ = false;
}

}  // namespace hv
