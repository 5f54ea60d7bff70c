#pragma once

#include <string>

#include "platform/system/system_info.h"

namespace hv {

// The desktop's language from the POSIX locale variables, read once at construction.
class DesktopSystemInfo : public SystemInfo {
 public:
  explicit DesktopSystemInfo(bool development_build = false);

  std::string SystemLanguage() const override { return language_; }
  std::string AppVersion() const override { return HV_APP_VERSION; }
  bool IsDevelopmentBuild() const override { return development_build_; }

 private:
  std::string language_;
  bool development_build_;
};

}  // namespace hv
