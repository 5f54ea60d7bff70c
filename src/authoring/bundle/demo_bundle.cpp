#include "authoring/bundle/demo_bundle.h"

#include <string>

#include "authoring/bundle/directory_bundle_files.h"

namespace hv {

const BundleFiles& DemoBundleFiles() {
  static const EmbeddedBundleFiles demo(EmbeddedDemoFiles(), "built-in demo");
  return demo;
}

std::unique_ptr<BundleFiles> OpenBundleFiles(std::string_view folder) {
  if (folder.empty())
    return std::make_unique<EmbeddedBundleFiles>(EmbeddedDemoFiles(), "built-in demo");
  return std::make_unique<DirectoryBundleFiles>(std::filesystem::path(std::string(folder)));
}

}  // namespace hv
