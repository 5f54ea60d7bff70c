/*
 * Answers the system language by passing the browser's language tag through LocaleLanguage.
 */
#include "platform/backends/web/web_system_info.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/system/locale_language.h"

namespace hv {
namespace {

// clang-format off
EM_JS(char*, hv_web_browser_language, (), {
  const tag = (typeof navigator !== "undefined" && navigator.language) || "";
  return allocateUTF8(tag);
});
// clang-format on

}  // namespace

std::string WebSystemInfo::SystemLanguage() const {
  char* tag = hv_web_browser_language();
  std::string name = LocaleLanguage::FromText(tag).value_or("Unknown");
  // allocateUTF8 took this text from the C heap; name holds its own text by now.
  std::free(tag);
  return name;
}

}  // namespace hv
