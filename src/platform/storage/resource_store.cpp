#include "platform/storage/resource_store.h"

#include <filesystem>

#include "platform/storage/memory_resource_store.h"

namespace hv {
namespace {
constinit ResourceStore* g_current = nullptr;
}  // namespace

ResourceStore* ResourceStore::Current() {
  // Built on first use and never destroyed, so a service asked for during exit still answers.
  static MemoryResourceStore* const fallback = new MemoryResourceStore();
  return g_current ? g_current : fallback;
}

void ResourceStore::Install(ResourceStore* store) { g_current = store; }

std::vector<std::string> ResourceStore::Candidates(const std::string& path) {
  // A resource's address is its file name without the extension, so "french.txt" names the
  // files "french.txt.txt" and "french.txt.json", never "french.txt" itself; a file that has
  // no extension is addressed by its whole name.
  if (std::filesystem::path(path).filename().has_extension()) {
    return {path + ".txt", path + ".json"};
  }
  return {path + ".txt", path + ".json", path};
}

}  // namespace hv
