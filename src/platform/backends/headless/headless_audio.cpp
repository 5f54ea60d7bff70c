#include "platform/backends/headless/headless_audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/scene/engine.h"

namespace hv {
namespace {
// Clock times are sums of frame steps; a voice this close to its end has ended.
constexpr double kEndTolerance = 1e-6;

// A zero, negative or non-finite pitch becomes 0, which holds the voice where it is; unless paused
// or at its end, it still counts as playing.
float ValidPitch(float pitch) { return std::isfinite(pitch) && pitch > 0 ? pitch : 0; }
}  // namespace

double HeadlessAudio::Now() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->clock().real_time_precise() : 0;
}

// With position 1, since 10, pitch 2 and the clock at 11.5 this gives 1 + 1.5 * 2 = 4, cut to the
// length if the clip is shorter.
double HeadlessAudio::PositionOf(const Voice& voice) {
  double position = voice.position;
  if (!voice.paused) position += (Now() - voice.since) * voice.pitch;
  return std::min(position, voice.length);
}

void HeadlessAudio::Settle(Voice& voice) {
  voice.position = PositionOf(voice);
  voice.since = Now();
}

AudioOutput::VoiceId HeadlessAudio::StartVoice(const AudioClip& clip, float pitch) {
  VoiceId id = NewVoiceId();
  voices_[id] = Voice{clip.length(), ValidPitch(pitch), 0, Now(), false};
  starts_.push_back({clip.name(), pitch});
  return id;
}

void HeadlessAudio::PauseVoice(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused) return;
  Settle(it->second);
  it->second.paused = true;
}

void HeadlessAudio::ResumeVoice(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.paused) return;
  // The position was settled on pausing; restarting the time here keeps the pause from counting as
  // played.
  it->second.since = Now();
  it->second.paused = false;
}

void HeadlessAudio::StopVoice(VoiceId voice) { voices_.erase(voice); }

void HeadlessAudio::SetVoicePitch(VoiceId voice, float pitch) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Time already played must be counted at the old pitch before the new one replaces it.
  Settle(it->second);
  it->second.pitch = ValidPitch(pitch);
}

bool HeadlessAudio::VoicePlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused) return false;
  return PositionOf(it->second) + kEndTolerance < it->second.length;
}

double HeadlessAudio::VoicePosition(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : PositionOf(it->second);
}

}  // namespace hv
