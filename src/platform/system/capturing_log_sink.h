#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/log_sink.h"

namespace hv {

// Keeps every log entry in order, for tests and for run transcripts.
class CapturingLogSink : public LogSink {
 public:
  struct Entry {
    LogLevel level;
    std::string text;
    bool operator==(const Entry&) const = default;
  };

  void Write(LogLevel level, std::string_view text) override;

  const std::vector<Entry>& Entries() const { return entries_; }
  // Each entry as "[info] text", "[warning] text", "[error] text" or "[exception] text".
  std::vector<std::string> Lines() const;
  void Clear() { entries_.clear(); }
  // Whether any entry's text contains `text`.
  bool Contains(std::string_view text) const;
  // Whether an entry of `level` contains `text`.
  bool Contains(LogLevel level, std::string_view text) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace hv
