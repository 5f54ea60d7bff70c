#include "platform/backends/desktop/desktop_system_info.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace hv {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kLanguages{{
    {"ar", "Arabic"},
    {"ca", "Catalan"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"zh", "Chinese"},
}};

}  // namespace

DesktopSystemInfo::DesktopSystemInfo(bool development_build)
    : language_(LanguageFromLocale(LocaleFromEnvironment())),
      development_build_(development_build) {}

std::string DesktopSystemInfo::LanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]: only the language code matters.
  size_t end = 0;
  while (end < locale.size() && std::isalpha(static_cast<unsigned char>(locale[end]))) ++end;
  std::string code;
  for (char c : locale.substr(0, end)) {
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const auto& [iso, name] : kLanguages) {
    if (code == iso) return std::string(name);
  }
  return "Unknown";
}

std::string DesktopSystemInfo::LocaleFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "";
}

}  // namespace hv
