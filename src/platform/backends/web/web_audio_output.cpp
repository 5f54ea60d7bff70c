#include "platform/backends/web/web_audio_output.h"

#include <emscripten.h>

#include "platform/audio/audio_clip.h"
#include "platform/scene/engine.h"

namespace hv {
namespace {

// The page's side: one audio context, the clips' buffers by clip (clips are assets, alive for
// the run, so a clip's address names it), and the voices by id. A voice's position is its
// offset into the clip when it last (re)started, plus the visit's time since (`now`, passed
// in), times its pitch. Not the audio context's time: that stands still while the browser
// holds sound back (no tap yet, a suspended context), and it never follows a script's clock.
// clang-format off
EM_JS(void, hv_web_audio_open, (), {
  const Context = window.AudioContext || window.webkitAudioContext;
  Module.hvAudio = { context: Context ? new Context() : null, buffers: new Map(), voices: new Map() };
});

EM_JS(void, hv_web_audio_close, (), {
  const audio = Module.hvAudio;
  if (!audio) return;
  audio.voices.forEach(function (voice) { if (voice.source) voice.source.stop(); });
  if (audio.context) audio.context.close();
  Module.hvAudio = null;
});

EM_JS(void, hv_web_audio_start, (double id, double clip, const float* samples, int count,
                                 int channels, int rate, double length, float pitch, double now), {
  const audio = Module.hvAudio;
  let buffer = null;
  if (audio.context && count > 0 && channels > 0 && rate > 0) {
    buffer = audio.buffers.get(clip);
    if (!buffer || buffer.length * channels !== count) {
      const frames = count / channels;
      buffer = audio.context.createBuffer(channels, frames, rate);
      const all = HEAPF32.subarray(samples >> 2, (samples >> 2) + count);
      for (let c = 0; c < channels; ++c) {
        const channel = buffer.getChannelData(c);
        for (let i = 0; i < frames; ++i) channel[i] = all[i * channels + c];
      }
      audio.buffers.set(clip, buffer);
    }
  }
  const voice = { buffer: buffer, length: length, pitch: pitch, offset: 0, since: now,
                  paused: false, source: null };
  audio.voices.set(id, voice);
  Module.hvAudioPlay(voice, now);
});

EM_JS(void, hv_web_audio_setup, (), {
  Module.hvAudioPlay = function (voice, now) {
    const audio = Module.hvAudio;
    voice.since = now;
    if (!voice.buffer || voice.offset >= voice.length) return;
    const source = audio.context.createBufferSource();
    source.buffer = voice.buffer;
    source.playbackRate.value = voice.pitch;
    source.connect(audio.context.destination);
    source.start(0, voice.offset);
    voice.source = source;
  };
  Module.hvAudioPosition = function (voice, now) {
    if (voice.paused) return voice.offset;
    return Math.min(voice.length, voice.offset + Math.max(0, now - voice.since) * voice.pitch);
  };
  Module.hvAudioHalt = function (voice, now) {
    voice.offset = Module.hvAudioPosition(voice, now);
    if (voice.source) { voice.source.stop(); voice.source.disconnect(); voice.source = null; }
  };
});

EM_JS(void, hv_web_audio_pause, (double id, double now), {
  const voice = Module.hvAudio.voices.get(id);
  if (!voice || voice.paused) return;
  Module.hvAudioHalt(voice, now);
  voice.paused = true;
});

EM_JS(void, hv_web_audio_resume, (double id, double now), {
  const voice = Module.hvAudio.voices.get(id);
  if (!voice || !voice.paused) return;
  voice.paused = false;
  Module.hvAudioPlay(voice, now);
});

EM_JS(void, hv_web_audio_stop, (double id, double now), {
  const voice = Module.hvAudio.voices.get(id);
  if (!voice) return;
  Module.hvAudioHalt(voice, now);
  Module.hvAudio.voices.delete(id);
});

EM_JS(void, hv_web_audio_pitch, (double id, float pitch, double now), {
  const voice = Module.hvAudio.voices.get(id);
  if (!voice) return;
  const paused = voice.paused;
  if (!paused) Module.hvAudioHalt(voice, now);
  voice.pitch = pitch;
  if (!paused) Module.hvAudioPlay(voice, now);
});

EM_JS(double, hv_web_audio_position, (double id, double now), {
  const voice = Module.hvAudio.voices.get(id);
  return voice ? Module.hvAudioPosition(voice, now) : 0;
});

EM_JS(int, hv_web_audio_playing, (double id, double now), {
  const voice = Module.hvAudio.voices.get(id);
  return voice && !voice.paused && Module.hvAudioPosition(voice, now) < voice.length ? 1 : 0;
});
// clang-format on

// Voice ids fit a JavaScript number exactly: they count up from 1.
double Js(AudioOutput::VoiceId voice) { return static_cast<double>(voice); }

// The visit's clock, as the headless output keeps its voices.
double Now() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->clock().real_time_precise() : 0;
}

}  // namespace

WebAudioOutput::WebAudioOutput() {
  hv_web_audio_open();
  hv_web_audio_setup();
}

WebAudioOutput::~WebAudioOutput() { hv_web_audio_close(); }

AudioOutput::VoiceId WebAudioOutput::StartVoice(const AudioClip& clip, float pitch) {
  const VoiceId voice = NewVoiceId();
  const std::vector<float>& samples = clip.samples();
  hv_web_audio_start(Js(voice), static_cast<double>(reinterpret_cast<std::uintptr_t>(&clip)),
                     samples.data(), static_cast<int>(samples.size()), clip.channels(),
                     clip.sample_rate(), clip.length(), pitch, Now());
  return voice;
}

void WebAudioOutput::PauseVoice(VoiceId voice) { hv_web_audio_pause(Js(voice), Now()); }
void WebAudioOutput::ResumeVoice(VoiceId voice) { hv_web_audio_resume(Js(voice), Now()); }
void WebAudioOutput::StopVoice(VoiceId voice) { hv_web_audio_stop(Js(voice), Now()); }
void WebAudioOutput::SetVoicePitch(VoiceId voice, float pitch) {
  hv_web_audio_pitch(Js(voice), pitch, Now());
}
bool WebAudioOutput::VoicePlaying(VoiceId voice) const {
  return hv_web_audio_playing(Js(voice), Now()) != 0;
}
double WebAudioOutput::VoicePosition(VoiceId voice) const {
  return hv_web_audio_position(Js(voice), Now());
}

}  // namespace hv
