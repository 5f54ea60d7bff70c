#pragma once

#include <string>
#include <vector>

#include "authoring/bundle/visit_bundle.h"
#include "platform/core/color.h"

namespace hv {

// Blazons flying about; the visitor picks the right one.
struct BlazonsParameters : GameParameters {
  struct Blazon {
    std::string picture;
    std::string fail_key;  // why it is not this one; may be empty for the right one
    std::string name_key;  // what a screen reader reads for it; "Blazon N" when empty
  };
  std::string introduction_key;
  std::string end_key;
  std::string validate_key;
  std::vector<Blazon> blazons;
  int correct = 0;  // index into blazons
  Color disabled_colour;
  float disabled_metallic = 0;
};

}  // namespace hv
