#pragma once

#include <string>
#include <string_view>

#include "platform/system/system_info.h"

namespace hv {

// The desktop's language from the POSIX locale variables, read once at construction.
class DesktopSystemInfo : public SystemInfo {
 public:
  explicit DesktopSystemInfo(bool development_build = false);

  std::string SystemLanguage() const override { return language_; }
  std::string AppVersion() const override { return HV_APP_VERSION; }
  bool IsDevelopmentBuild() const override { return development_build_; }

  // "fr_FR.UTF-8" -> "French", "en" -> "English"; "Unknown" for "C", "POSIX", "" or a code
  // outside the table.
  static std::string LanguageFromLocale(std::string_view locale);
  // The locale that decides message language: LC_ALL, then LC_MESSAGES, then LANG, first set.
  static std::string LocaleFromEnvironment();

 private:
  std::string language_;
  bool development_build_;
};

}  // namespace hv
