#pragma once

#include <string>

#include "platform/system/system_info.h"

namespace hv {

// A device whose language, version and build kind the test sets.
class HeadlessSystemInfo : public SystemInfo {
 public:
  std::string SystemLanguage() const override { return language_; }
  std::string AppVersion() const override { return version_; }
  bool IsDevelopmentBuild() const override { return development_build_; }
  float SystemTextScale() const override { return text_scale_; }
  bool SystemReducesMotion() const override { return reduces_motion_; }

  void SetSystemLanguage(std::string language) { language_ = std::move(language); }
  void SetAppVersion(std::string version) { version_ = std::move(version); }
  void SetDevelopmentBuild(bool development_build) { development_build_ = development_build; }
  void SetSystemTextScale(float scale) { text_scale_ = scale; }
  void SetSystemReducesMotion(bool reduces) { reduces_motion_ = reduces; }

 private:
  std::string language_ = "English";
  std::string version_ = HV_APP_VERSION;
  bool development_build_ = false;
  float text_scale_ = 1;
  bool reduces_motion_ = false;
};

}  // namespace hv
