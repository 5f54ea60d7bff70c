#pragma once

#include <string_view>

#include "platform/system/log_level.h"

namespace hv {

// Where the platform log goes: stderr by default, a capture in tests and transcripts.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

}  // namespace hv
