#include "base/logger.h"

#include "platform/system/log.h"
#include "platform/system/system_info.h"

namespace hv {

bool Logger::Enabled() {
  if (_debug) return true;
  SystemInfo* info = SystemInfo::Current();
  return info && info->IsDevelopmentBuild();
}

void Logger::Log(std::string_view message) {
  if (Enabled()) hv::Log::Info(message);
}

void Logger::LogWarning(std::string_view message) {
  if (Enabled()) hv::Log::Warning(message);
}

void Logger::LogError(std::string_view message) {
  if (Enabled()) hv::Log::Error(message);
}

void Logger::LogException(const std::exception& exception) {
  if (Enabled()) hv::Log::Exception(exception.what());
}

}  // namespace hv
