/*
 * Stores each log entry with its level and its own copy of the text, then lets callers list the
 * entries as tagged lines or search them. Nothing is dropped until Clear, so the list grows with
 * every write.
 */
#include "platform/system/capturing_log_sink.h"

namespace hv {

void CapturingLogSink::Write(LogLevel level, std::string_view text) {
  entries_.push_back({level, std::string(text)});
}

std::vector<std::string> CapturingLogSink::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(entries_.size());
  for (const auto& entry : entries_) {
    std::string line = "[";
    line += LogLevelTag(entry.level);
    line += "] ";
    line += entry.text;
    lines.push_back(std::move(line));
  }
  return lines;
}

// Searches the bare text, so the "[info] " tag that Lines adds does not match. An empty text
// matches as soon as there is one entry.
bool CapturingLogSink::Contains(std::string_view text) const {
  for (const auto& entry : entries_) {
    if (entry.text.find(text) != std::string::npos) return true;
  }
  return false;
}

bool CapturingLogSink::Contains(LogLevel level, std::string_view text) const {
  for (const auto& entry : entries_) {
    if (entry.level == level && entry.text.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace hv
