#pragma once

#include <string>

#include "authoring/bundle/bundle_files.h"
#include "platform/storage/resource_store.h"

namespace hv {

// The built-in text resources of a bundle: the files under its "resources/" folder, addressed
// without their extension ("Languages/french" reads "resources/Languages/french.txt").
class BundleResourceStore : public ResourceStore {
 public:
  static constexpr std::string_view kFolder = "resources/";

  // `files` must outlive this store.
  explicit BundleResourceStore(const BundleFiles& files) : files_(&files) {}

  std::optional<std::string> Load(const std::string& path) const override;

 private:
  const BundleFiles* files_;
};

}  // namespace hv
