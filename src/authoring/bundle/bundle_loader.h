#pragma once

#include <string_view>

#include "authoring/bundle/bundle_files.h"
#include "authoring/bundle/bundle_problem.h"
#include "authoring/bundle/visit_bundle.h"

namespace hv {

// What reading a bundle's "visit.json" gave: the bundle as far as it could be read, and every
// problem found. The bundle is only fit to run when there are no problems.
struct LoadedBundle {
  VisitBundle bundle;
  BundleProblems problems;

  bool ok() const { return problems.empty(); }
};

// Reads the visit description of a bundle. Never throws: a missing file, bad JSON, a missing
// or mistyped member, a value out of range, an unknown member or a member given twice each
// becomes a problem naming its JSON path, and reading goes on to find the others.
class BundleLoader {
 public:
  static constexpr std::string_view kVisitFile = "visit.json";

  static LoadedBundle Load(const BundleFiles& files);
  static LoadedBundle Parse(std::string_view text);
};

}  // namespace hv
