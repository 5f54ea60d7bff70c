#include "platform/audio/audio_output.h"

namespace hv {
namespace {
AudioOutput* g_output = nullptr;
AudioOutput::VoiceId g_last_voice = AudioOutput::kNoVoice;
}  // namespace

AudioOutput* AudioOutput::Current() { return g_output; }
void AudioOutput::Install(AudioOutput* output) { g_output = output; }

AudioOutput::VoiceId AudioOutput::NewVoiceId() { return ++g_last_voice; }

}  // namespace hv
