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
// The page's root font size against the 16 pixels browsers start from: a visitor's larger text
// setting raises it. Asked every frame, the style is read again twice a second at most.
EM_JS(double, hv_web_text_scale, (), {
  const cache = Module.hvTextScale || (Module.hvTextScale = {value: 1, at: -Infinity});
  const now = Date.now();
  if (now - cache.at >= 500) {
    cache.at = now;
    const root = typeof document !== "undefined" ? document.documentElement : null;
    const size = root ? parseFloat(getComputedStyle(root).fontSize) : NaN;
    cache.value = size > 0 ? size / 16 : 1;
  }
  return cache.value;
});

// The media query's list follows the system's setting by itself.
EM_JS(int, hv_web_reduces_motion, (), {
  if (Module.hvReducedMotion === undefined) {
    Module.hvReducedMotion = typeof matchMedia === "function"
        ? matchMedia("(prefers-reduced-motion: reduce)") : null;
  }
  return Module.hvReducedMotion && Module.hvReducedMotion.matches ? 1 : 0;
});
// clang-format on

}  // namespace

float WebSystemInfo::SystemTextScale() const { return static_cast<float>(hv_web_text_scale()); }

bool WebSystemInfo::SystemReducesMotion() const { return hv_web_reduces_motion() != 0; }

std::string WebSystemInfo::SystemLanguage() const {
  char* tag = hv_web_browser_language();
  std::string name = LocaleLanguage::FromText(tag).value_or("Unknown");
  // allocateUTF8 took this text from the C heap; name holds its own text by now.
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
