#include "platform/system/log.h"

#include <cstdio>
#include <string>

namespace hv {
namespace {

// Constant-initialised so that logging from other static initialisers is safe.
constinit LogSink* g_sink = nullptr;

void WriteToStderr(LogLevel level, std::string_view text) {
  std::string line;
  line.reserve(text.size() + 16);
  line += '[';
  line += LogLevelTag(level);
  line += "] ";
  line += text;
  line += '\n';
  // One fwrite per line keeps lines whole when several threads write.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (g_sink) {
    g_sink->Write(level, text);
  } else {
    WriteToStderr(level, text);
  }
}

void Log::SetSink(LogSink* sink) { g_sink = sink; }

LogSink* Log::Sink() { return g_sink; }

}  // namespace hv
