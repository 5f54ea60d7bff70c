#include "authoring/bundle/visit_resource_store.h"

namespace hv {

std::optional<std::string> VisitResourceStore::Load(const std::string& path) const {
  for (const std::string& candidate : Candidates(path)) {
    // The bundle refuses paths that would leave it, so a key cannot reach other files.
    if (auto bytes = files_.Read(kFolder + candidate)) return bytes;
  }
  return std::nullopt;
}

}  // namespace hv
