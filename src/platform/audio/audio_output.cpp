#include "platform/audio/audio_output.h"

#include "platform/audio/null_audio_output.h"

namespace hv {
namespace {
AudioOutput* g_output = nullptr;
AudioOutput::VoiceId g_last_voice = AudioOutput::kNoVoice;
}  // namespace

AudioOutput* AudioOutput::Current() {
  // Built on first use and never destroyed, so a service asked for during exit still answers.
  static NullAudioOutput* const fallback = new NullAudioOutput();
  return g_output ? g_output : fallback;
}
void AudioOutput::Install(AudioOutput* output) { g_output = output; }

AudioOutput::VoiceId AudioOutput::NewVoiceId() { return ++g_last_voice; }

}  // namespace hv
