#pragma once

#include <filesystem>

#include "authoring/bundle/bundle_files.h"

namespace hv {

// A bundle as a folder on disk.
class DirectoryBundleFiles : public BundleFiles {
 public:
  explicit DirectoryBundleFiles(std::filesystem::path root) : root_(std::move(root)) {}

  std::optional<std::string> Read(std::string_view path) const override;
  std::string Description() const override { return root_.string(); }
  bool LeadsOutside(std::string_view path) const override;

  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace hv
