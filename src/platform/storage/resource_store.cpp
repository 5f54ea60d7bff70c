#include "platform/storage/resource_store.h"

namespace hv {
namespace {
constinit ResourceStore* g_current = nullptr;
}  // namespace

ResourceStore* ResourceStore::Current() { return g_current; }

void ResourceStore::Install(ResourceStore* store) { g_current = store; }

std::vector<std::string> ResourceStore::Candidates(const std::string& path) {
  return {path + ".txt", path + ".json", path};
}

}  // namespace hv
