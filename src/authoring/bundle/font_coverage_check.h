#pragma once

#include "authoring/bundle/bundle_files.h"
#include "authoring/bundle/bundle_problem.h"
#include "authoring/bundle/visit_bundle.h"

namespace hv {

class FontStack;

// Finds the letters of a bundle's texts that no face of the interface has a glyph for (with the
// built-in face alone: Chinese, Japanese and Korean letters, private and unassigned code
// points): the screens draw them as empty boxes. Only texts whose key a screen shows are
// looked at.
class FontCoverageCheck {
 public:
  // One warning per language file and key, naming the key and its missing letters.
  static BundleProblems Warnings(const BundleFiles& files, const VisitBundle& bundle,
                                 const FontStack& fonts);
};

}  // namespace hv
