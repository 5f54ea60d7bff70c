#pragma once

#include <string_view>

namespace hv {

enum class LogLevel { Info, Warning, Error, Exception };

// The lower-case tag used in log lines: "info", "warning", "error", "exception".
std::string_view LogLevelTag(LogLevel level);

}  // namespace hv
