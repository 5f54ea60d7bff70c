#include "authoring/bundle/bundle_resource_store.h"

namespace hv {

std::optional<std::string> BundleResourceStore::Load(const std::string& path) const {
  for (const std::string& candidate : Candidates(path)) {
    // Unsafe paths find nothing in the bundle.
    if (auto text = files_->Read(std::string(kFolder) + candidate)) return text;
  }
  return std::nullopt;
}

}  // namespace hv
