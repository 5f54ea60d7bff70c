/*
 * Maps a log level to its fixed tag; a value outside the enumerators falls past the switch and
 * yields "unknown".
 */
#include "platform/system/log_level.h"

namespace hv {

std::string_view LogLevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
  }
  return "unknown";
}

}  // namespace hv
