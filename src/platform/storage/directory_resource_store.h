#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/resource_store.h"

namespace hv {

// Resources as files under one directory. Paths that could leave the directory (absolute,
// "..", a NUL byte) find nothing.
class DirectoryResourceStore : public ResourceStore {
 public:
  explicit DirectoryResourceStore(std::filesystem::path directory);

  std::optional<std::string> Load(const std::string& path) const override;

  const std::filesystem::path& Directory() const { return directory_; }

 private:
  static bool IsSafe(const std::string& path);

  std::filesystem::path directory_;
};

}  // namespace hv
