#pragma once

#include <string>
#include <vector>

#include "authoring/bundle/visit_bundle.h"

namespace hv {

// A picture puzzle on a board of rows × columns slots.
struct PuzzleParameters : GameParameters {
  std::string introduction_key;
  std::string fail_key;
  std::string end_key;
  int rows = 1;
  int columns = 1;
  // Either one picture cut into the pieces, or one picture per piece, row by row from the top.
  std::string picture;
  std::vector<std::string> pieces;
  // Whether a piece placed in a slot can be dragged out again.
  bool movable = true;

  int PieceCount() const { return rows * columns; }
};

}  // namespace hv
