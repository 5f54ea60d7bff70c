#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/bundle_json_object.h"
#include "authoring/visit_bundle.h"

namespace hv {

// What the bundle needs to know about one kind of game: how to read its "parameters" and which
// text keys and pictures its scene shows, so that the check can find them. A new kind adds an
// alternative to GameParameters and a row to the table in game_kinds.cpp.
struct GameKind {
  std::string_view name;
  GameParameters (*read)(BundleJsonObject& parameters);
  void (*keys)(const GameParameters& parameters, std::vector<std::string>& out);
  void (*pictures)(const GameParameters& parameters, std::vector<std::string>& out);
};

class GameKinds {
 public:
  static std::span<const GameKind> All();
  // nullptr for an unknown kind.
  static const GameKind* Find(std::string_view name);
  // "quiz, …" for messages.
  static std::string Names();
};

}  // namespace hv
