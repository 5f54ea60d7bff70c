#pragma once

#include <string>
#include <vector>

#include "authoring/bundle/visit_bundle.h"
#include "platform/core/color.h"

namespace hv {

// A bell to ring four times by tilting the phone or swiping.
struct BellParameters : GameParameters {
  std::string introduction_key;
  std::string end_key;
  std::string swipe_key;    // the button that switches to swiping
  std::string restart_key;  // the button that puts the bell back
  std::string sound;
  double force_per_pixel = 0.002;
  std::vector<std::string> notes;  // one picture per ring, four at least
  Color note_colour;
  Color rung_colour;
};

}  // namespace hv
