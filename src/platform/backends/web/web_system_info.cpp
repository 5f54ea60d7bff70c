#include "platform/backends/web/web_system_info.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/system/locale_language.h"

namespace hv {
namespace {

// clang-format off
EM_JS(char*, hv_web_browser_language, (), {
  const tag = (typeof navigator !== "undefined" && navigator.language) || "";
  return allocateUTF8(tag);
});

// The browser's languages, best first, between commas (no language tag has one).
EM_JS(char*, hv_web_browser_languages, (), {
  const tags = (typeof navigator !== "undefined" && navigator.languages) || [];
  return allocateUTF8(Array.from(tags).join(","));
});
// clang-format on

}  // namespace

std::string WebSystemInfo::SystemLanguage() const {
  char* tag = hv_web_browser_language();
  std::string name = LocaleLanguage::FromText(tag).value_or("Unknown");
  std::free(tag);
  return name;
}

std::vector<std::string> WebSystemInfo::SystemLanguages() const {
  char* tags = hv_web_browser_languages();
  const std::string_view list(tags);
  std::vector<std::string> names;
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    if (const auto name = LocaleLanguage::FromText(list.substr(start, end - start))) {
      if (*name != "Unknown") names.push_back(*name);
    }
    start = end + 1;
  }
  std::free(tags);
  // A browser without the list still names one language.
  if (names.empty()) names.push_back(SystemLanguage());
  return names;
}

}  // namespace hv
