#pragma once

#include <string>

#include "platform/system/system_info.h"

namespace hv {

// What a run knows of itself with no device to ask: an unknown language (so the app takes its
// default one), this build's version, a release build.
class NullSystemInfo : public SystemInfo {
 public:
  std::string SystemLanguage() const override { return "Unknown"; }
  std::string AppVersion() const override { return HV_APP_VERSION; }
  bool IsDevelopmentBuild() const override { return false; }
};

}  // namespace hv
