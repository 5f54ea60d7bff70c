/*
 * Mixes clips into interleaved blocks of float samples. StartVoice copies a clip's samples into a
 * voice, and Mix adds each unpaused voice to the block, moving its fractional position on by a
 * step made of clip rate, pitch and output rate. One mutex guards the voices, so they can be
 * controlled while another thread mixes. An ended voice stays in the map until StopVoice erases
 * it.
 */
#include "platform/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"

namespace hv {
namespace {

// Zero, negative and non-finite pitches play at normal speed.
float ValidPitch(float pitch) { return std::isfinite(pitch) && pitch > 0 ? pitch : 1.0f; }

}  // namespace

VoiceMixer::VoiceMixer(int sample_rate, int channels)
    : sample_rate_(std::max(1, sample_rate)), channels_(std::clamp(channels, 1, 8)) {}

AudioOutput::VoiceId VoiceMixer::StartVoice(const AudioClip& clip, float pitch) {
  // Read here, on the caller's thread: a clip decodes when first asked for its samples.
  Voice voice;
  // A clip without samples may report 0 channels; 1 keeps the division below valid, and with 0
  // frames the voice has ended from the start.
  voice.channels = std::max(1, clip.channels());
  voice.samples = clip.samples();
  voice.frames =
      static_cast<double>(voice.samples.size() / static_cast<std::size_t>(voice.channels));
  voice.rate = clip.sample_rate() > 0 ? clip.sample_rate() : sample_rate_;
  // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output steps by 0.5, at pitch 2 by
  // 1.
  voice.step = voice.rate * ValidPitch(pitch) / sample_rate_;
  const VoiceId id = NewVoiceId();
  // Locked only now, so decoding and copying do not hold up Mix.
  std::lock_guard lock(mutex_);
  voices_.emplace(id, std::move(voice));
  return id;
}

void VoiceMixer::PauseVoice(VoiceId voice) {
  std::lock_guard lock(mutex_);
  if (auto found = voices_.find(voice); found != voices_.end()) found->second.paused = true;
}

void VoiceMixer::ResumeVoice(VoiceId voice) {
  std::lock_guard lock(mutex_);
  if (auto found = voices_.find(voice); found != voices_.end()) found->second.paused = false;
}

void VoiceMixer::StopVoice(VoiceId voice) {
  std::lock_guard lock(mutex_);
  voices_.erase(voice);
}

void VoiceMixer::SetVoicePitch(VoiceId voice, float pitch) {
  std::lock_guard lock(mutex_);
  if (auto found = voices_.find(voice); found != voices_.end()) {
    // The position stays, so the sound carries on from where it is at the new speed.
    found->second.step = found->second.rate * ValidPitch(pitch) / sample_rate_;
  }
}

bool VoiceMixer::VoicePlaying(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  auto found = voices_.find(voice);
  return found != voices_.end() && !found->second.paused &&
         found->second.position < found->second.frames;
}

double VoiceMixer::VoicePosition(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  auto found = voices_.find(voice);
  if (found == voices_.end()) return 0;
  // The last step can overshoot: from 99 of 100 frames, a step of 1.5 gives 100.5, reported as
  // 100. Dividing by the clip's own rate gives seconds of the clip, whatever the pitch.
  return std::min(found->second.position, found->second.frames) / found->second.rate;
}

void VoiceMixer::Mix(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels_, 0.0f);
  std::lock_guard lock(mutex_);
  for (auto& entry : voices_) {
    Voice& voice = entry.second;  // a named reference: the lambdas below capture it
    if (voice.paused) continue;
    const std::vector<float>& samples = voice.samples;
    const auto clip_frames = static_cast<std::size_t>(voice.frames);
    for (int f = 0; f < frames && voice.position < voice.frames;
         ++f, voice.position += voice.step) {
      const auto at = static_cast<std::size_t>(voice.position);
      // The last frame blends with itself. An empty clip never gets here, so the subtraction
      // cannot wrap.
      const auto next = std::min(at + 1, clip_frames - 1);
      // At position 2.25, frame 2 weighs 0.75 and frame 3 weighs 0.25.
      const auto t = static_cast<float>(voice.position - static_cast<double>(at));
      auto sample = [&](std::size_t frame, int channel) {
        return samples[frame * static_cast<std::size_t>(voice.channels) +
                       static_cast<std::size_t>(channel)];
      };
      auto at_channel = [&](int channel) {
        return sample(at, channel) + (sample(next, channel) - sample(at, channel)) * t;
      };
      for (int c = 0; c < channels_; ++c) {
        float value = 0;
        if (channels_ == 1 && voice.channels > 1) {  // every channel of the clip, folded
          for (int k = 0; k < voice.channels; ++k) value += at_channel(k);
          value /= static_cast<float>(voice.channels);
        } else {  // channel by channel; a clip of fewer channels fills the rest with its last
          // On two channels, a clip of six is heard through its first two.
          value = at_channel(std::min(c, voice.channels - 1));
        }
        out[static_cast<std::ptrdiff_t>(f) * channels_ + c] += value;
      }
    }
  }
  // Clamped once all voices are summed: 0.8 + 0.7 - 0.6 comes out as 0.9, where clamping after
  // each voice would give 0.4.
  for (int i = 0; i < frames * channels_; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace hv
