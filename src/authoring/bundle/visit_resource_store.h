#pragma once

#include <optional>
#include <string>

#include "authoring/bundle/bundle_files.h"
#include "platform/storage/resource_store.h"

namespace hv {

// The built-in resources of a visit: the files under its bundle's "resources/" folder, so that
// "Languages/french" is "resources/Languages/french.txt". The files must outlive the store.
class VisitResourceStore : public ResourceStore {
 public:
  explicit VisitResourceStore(const BundleFiles& files) : files_(files) {}

  std::optional<std::string> Load(const std::string& path) const override;

  static constexpr const char* kFolder = "resources/";

 private:
  const BundleFiles& files_;
};

}  // namespace hv
