/*
 * Looks a resource up under each name from Candidates in turn and returns a copy of the first text
 * found.
 */
#include "platform/storage/memory_resource_store.h"

namespace hv {

std::optional<std::string> MemoryResourceStore::Load(const std::string& path) const {
  for (const auto& name : Candidates(path)) {
    auto it = texts_.find(name);
    if (it != texts_.end()) return it->second;
  }
  return std::nullopt;
}

}  // namespace hv
