#pragma once

#include "platform/system/log_sink.h"

namespace hv {

// Installs a sink for a scope and puts the previous one back, so nested captures compose.
class ScopedLogSink {
 public:
  explicit ScopedLogSink(LogSink* sink);
  ~ScopedLogSink();
  ScopedLogSink(const ScopedLogSink&) = delete;
  ScopedLogSink& operator=(const ScopedLogSink&) = delete;

 private:
  LogSink* previous_;
};

}  // namespace hv
