#pragma once

#include "authoring/bundle/bundle_files.h"
#include "authoring/bundle/bundle_problem.h"
#include "authoring/bundle/visit_bundle.h"

namespace hv {

// Finds the buttons that show only a picture and that a bundle leaves without a name for a
// screen reader: the header's icons read the texts of their keys, and a map point reads its
// number and then its name. A key missing from a language file falls back to the app's own
// text; a key given an empty text leaves the button unnamed in that language.
class PictureButtonLabelCheck {
 public:
  // One warning per language file and key.
  static BundleProblems Warnings(const BundleFiles& files, const VisitBundle& bundle);
};

}  // namespace hv
