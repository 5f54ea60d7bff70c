#pragma once

#include <optional>
#include <string>
#include <vector>

#include "authoring/bundle/visit_bundle.h"
#include "platform/core/color.h"

namespace hv {

// A word search: a grid of letters and the words hidden in it.
struct WordSearchParameters : GameParameters {
  std::string introduction_key;
  std::string end_key;
  // Shown when the time limit is over; empty without a time limit.
  std::string fail_key;
  // One letter a cell (a character, accents included), row by row from the top.
  std::vector<std::vector<std::string>> grid;
  std::vector<std::string> words;
  Color tile_colour{0.95f, 0.92f, 0.84f, 1};
  Color highlighted_colour{0.85f, 0.65f, 0.2f, 1};
  Color found_colour{0.43f, 0.62f, 0.42f, 1};
  std::optional<int> time_limit;  // seconds
};

}  // namespace hv
