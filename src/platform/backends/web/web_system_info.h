#pragma once

#include <string>
#include <vector>

#include "platform/system/system_info.h"

namespace hv {

// The browser's facts: the languages its visitor reads (navigator.languages, best first), the
// app's version, the page's text size and the prefers-reduced-motion media query.
class WebSystemInfo : public SystemInfo {
 public:
  std::string SystemLanguage() const override;
  std::vector<std::string> SystemLanguages() const override;
  std::string AppVersion() const override { return HV_APP_VERSION; }
  bool IsDevelopmentBuild() const override { return false; }
  float SystemTextScale() const override;
  bool SystemReducesMotion() const override;
};

}  // namespace hv
