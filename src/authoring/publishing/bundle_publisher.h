#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "authoring/bundle/bundle_files.h"
#include "authoring/bundle/bundle_problem.h"
#include "authoring/bundle/visit_bundle.h"

namespace hv {

// Writes the content server's side of a bundle as a tree of static files that a stock web
// server serves unchanged: the version list, as the index file of its folder so that the
// app's address ending with "/" finds it, and one language file per language, named by the
// language alone, as the app asks for it. A big file has its gzip copy beside it
// (PrecompressedCopy), for a server that hands it out as it stands.
class BundlePublisher {
 public:
  static constexpr std::string_view kVersionListFile = "Languages/getAllEnabled/index.json";
  static constexpr std::string_view kLanguageFolder = "Sentences/get/";

  // The version list document: {"languages":[{"name":…,"version":…},…]}.
  static std::string VersionList(const VisitBundle& bundle);

  // Writes into `out`, making it if needed; other files there are left alone. Each file is
  // replaced whole, so a server reading the tree meanwhile sees the old file or the new one.
  static BundleProblems Publish(const BundleFiles& files, const VisitBundle& bundle,
                                const std::filesystem::path& out);
};

}  // namespace hv
