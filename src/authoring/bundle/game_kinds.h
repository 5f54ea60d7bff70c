#pragma once

#include <span>
#include <string>
#include <string_view>

#include "authoring/bundle/game_kind.h"

namespace hv {

// The table of every game kind the app knows.
class GameKinds {
 public:
  // Defined above the kinds (authoring/kinds/), which themselves build on this model.
  static std::span<const GameKind* const> All();
  // nullptr for an unknown kind.
  static const GameKind* Find(std::string_view name);
  // "quiz, …" for messages.
  static std::string Names();
};

}  // namespace hv
