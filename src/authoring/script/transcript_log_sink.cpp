#include "authoring/script/transcript_log_sink.h"

#include "platform/system/log_level.h"

namespace hv {

void TranscriptLogSink::Write(LogLevel level, std::string_view text) {
  out_ << '[' << LogLevelTag(level) << "] " << text << '\n';
  // Someone may be watching the run as it goes.
  out_.flush();
}

}  // namespace hv
