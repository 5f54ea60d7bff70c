#pragma once

#include <string>
#include <vector>

#include "platform/system/system_info.h"

namespace hv {

// The browser's facts: the languages its visitor reads (navigator.languages, best first), the
// app's version.
class WebSystemInfo : public SystemInfo {
 public:
  std::string SystemLanguage() const override;
  std::vector<std::string> SystemLanguages() const override;
  std::string AppVersion() const override { return HV_APP_VERSION; }
  bool IsDevelopmentBuild() const override { return false; }
};

}  // namespace hv
