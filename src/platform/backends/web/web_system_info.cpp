#include "platform/backends/web/web_system_info.h"

#include <emscripten.h>

#include <cctype>
#include <cstdlib>

namespace hv {
namespace {

// clang-format off
EM_JS(char*, hv_web_browser_language, (), {
  const tag = (typeof navigator !== "undefined" && navigator.language) || "";
  return allocateUTF8(tag);
});
// clang-format on

}  // namespace

std::string WebSystemInfo::LanguageName(const std::string& tag) {
  std::string primary;
  for (char c : tag) {
    if (c == '-' || c == '_') break;
    primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  static constexpr std::pair<const char*, const char*> kNames[] = {
      {"fr", "French"},  {"en", "English"}, {"de", "German"},    {"es", "Spanish"},
      {"it", "Italian"}, {"nl", "Dutch"},   {"pt", "Portuguese"}};
  for (const auto& [code, name] : kNames) {
    if (primary == code) return name;
  }
  return "Unknown";
}

std::string WebSystemInfo::SystemLanguage() const {
  char* tag = hv_web_browser_language();
  std::string name = LanguageName(tag);
  std::free(tag);
  return name;
}

}  // namespace hv
