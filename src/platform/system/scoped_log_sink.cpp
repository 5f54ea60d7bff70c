/*
 * Reads the current sink before replacing it and restores it on destruction, so nested scopes must
 * end in reverse order.
 */
#include "platform/system/scoped_log_sink.h"

#include "platform/system/log.h"

namespace hv {

ScopedLogSink::ScopedLogSink(LogSink* sink) : previous_(Log::Sink()) { Log::SetSink(sink); }

ScopedLogSink::~ScopedLogSink() { Log::SetSink(previous_); }

}  // namespace hv
