/*
 * Feeds arbitrary bytes to the version list parser along with two known names, then aborts when a
 * kept entry breaks the name filtering or a warning grows past its cap.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "localisation/language_version_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr std::array<std::string_view, 2> kKnown = {"french", "english"};
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const auto list = hv::LanguageVersionList::Parse(body, kKnown);

  // Whatever the server sends, only known names come out, each once.
  const auto& entries = list.entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (std::find(kKnown.begin(), kKnown.end(), entries[i].name) == kKnown.end()) std::abort();
    // Compares with earlier entries only, so each pair is checked once and an entry never meets
    // itself.
    for (std::size_t j = 0; j < i; ++j) {
      if (entries[j].name == entries[i].name) std::abort();
    }
  }
  for (const auto& warning : list.warnings()) {
    if (warning.size() > 200) std::abort();
  }
  return 0;
}
