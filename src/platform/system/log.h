#pragma once

#include <string_view>

#include "platform/system/log_level.h"
#include "platform/system/log_sink.h"

namespace hv {

// The platform log. Every level is written in every build; the app's own development-only
// logging is layered on top of this.
class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }
  static void Write(LogLevel level, std::string_view text);

  // nullptr restores the default sink, which writes "[info] text" lines to stderr. The sink is
  // not owned and must outlive its installation.
  static void SetSink(LogSink* sink);
  // The installed sink, nullptr when the default one is in use.
  static LogSink* Sink();
};

}  // namespace hv
