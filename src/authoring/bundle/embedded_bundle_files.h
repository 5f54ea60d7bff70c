#pragma once

#include <span>
#include <string_view>

#include "authoring/bundle/bundle_files.h"

namespace hv {

// One file built into the binary.
struct EmbeddedFile {
  std::string_view path;
  std::string_view bytes;
};

// A bundle held in memory: the built-in demo, or a test's own files. The entries must outlive
// this object.
class EmbeddedBundleFiles : public BundleFiles {
 public:
  EmbeddedBundleFiles(std::span<const EmbeddedFile> files, std::string description)
      : files_(files), description_(std::move(description)) {}

  std::optional<std::string> Read(std::string_view path) const override;
  std::string Description() const override { return description_; }

  std::span<const EmbeddedFile> Files() const { return files_; }

 private:
  std::span<const EmbeddedFile> files_;
  std::string description_;
};

}  // namespace hv
