#pragma once

#include <memory>

#include "authoring/bundle/bundle_files.h"
#include "authoring/bundle/bundle_problem.h"
#include "authoring/bundle/visit_bundle.h"

namespace hv {

class FontStack;

// The font files a bundle brings (theme.fonts): checked like its other files, and made into
// the faces a run draws with.
class BundleFonts {
 public:
  // One problem per font that is not a file of the bundle, is too large, or is not a face that
  // can be read safely, with its member path ("theme.fonts[1]").
  static BundleProblems Check(const BundleFiles& files, const VisitBundle& bundle);
  // The bundle's faces that read well, in its order, then the built-in one; each that does not
  // is left out and logged, or added to `skipped` when given (Check reports it there).
  static std::unique_ptr<FontStack> Load(const BundleFiles& files, const VisitBundle& bundle,
                                         BundleProblems* skipped = nullptr);
};

}  // namespace hv
