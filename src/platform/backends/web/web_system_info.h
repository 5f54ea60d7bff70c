#pragma once

#include <string>

#include "platform/system/system_info.h"

namespace hv {

// The browser's facts: the language it prefers (navigator.language), the app's version.
class WebSystemInfo : public SystemInfo {
 public:
  std::string SystemLanguage() const override;
  std::string AppVersion() const override { return HV_APP_VERSION; }
  bool IsDevelopmentBuild() const override { return false; }
};

}  // namespace hv
