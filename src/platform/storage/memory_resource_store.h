#pragma once

#include <map>
#include <string>

#include "platform/storage/resource_store.h"

namespace hv {

// Resources held in memory: those built into the binary, or a test's own.
class MemoryResourceStore : public ResourceStore {
 public:
  // `path` may carry its extension ("Languages/french.txt") or not.
  void Add(const std::string& path, std::string text) { texts_[path] = std::move(text); }
  void Remove(const std::string& path) { texts_.erase(path); }

  std::optional<std::string> Load(const std::string& path) const override;

 private:
  std::map<std::string, std::string> texts_;
};

}  // namespace hv
