#pragma once

#include <ostream>
#include <string_view>

#include "platform/system/log_sink.h"

namespace hv {

// Writes each log entry as "[info] text" (or warning, error, exception) to the stream a run's
// transcript goes to, so log lines and script output stay in the order they happened.
class TranscriptLogSink : public LogSink {
 public:
  explicit TranscriptLogSink(std::ostream& out) : out_(out) {}

  void Write(LogLevel level, std::string_view text) override;

 private:
  std::ostream& out_;
};

}  // namespace hv
