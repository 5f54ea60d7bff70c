#include "authoring/bundle/bundle_loader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// The visit description is written by hand by a site's team: any text must give problems,
// never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const hv::LoadedBundle loaded = hv::BundleLoader::Parse(text);
  for (const auto& problem : loaded.problems) {
    if (problem.message.empty()) std::abort();
  }
  return 0;
}
