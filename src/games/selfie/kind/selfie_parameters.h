#pragma once

#include <string>
#include <vector>

#include "authoring/bundle/visit_bundle.h"

namespace hv {

// A photograph of the visitor under a decorative overlay of their choice.
struct SelfieParameters : GameParameters {
  std::string introduction_key;
  std::string end_key;
  // Button labels and the save confirmation.
  std::string switch_key;
  std::string shutter_key;
  std::string share_key;
  std::string save_key;
  std::string close_key;
  std::string saved_key;
  // PNG pictures with transparency, drawn over the camera picture, in the order of the choice
  // buttons; the first is shown when the game opens.
  std::vector<std::string> overlays;
};

}  // namespace hv
