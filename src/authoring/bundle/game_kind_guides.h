#pragma once

#include <span>
#include <string_view>

#include "authoring/bundle/game_kind_guide.h"

namespace hv {

// The guide of every game kind, in the order of GameKinds.
class GameKindGuides {
 public:
  static std::span<const GameKindGuide> All();
  // nullptr for a kind without a guide.
  static const GameKindGuide* Find(std::string_view kind);
};

}  // namespace hv
