#include "authoring/bundle/game_kinds.h"

#include "platform/system/log.h"

namespace hv {

void LogWrongParameters(const BundleGame& game) {
  Log::Error("Game scene " + game.scene + ": its parameters are not those of the kind \"" +
             game.kind + "\"; the scene is left empty");
}

const GameKind* GameKinds::Find(std::string_view name) {
  for (const GameKind* kind : All()) {
    if (kind->Name() == name) return kind;
  }
  return nullptr;
}

std::string GameKinds::Names() {
  std::string names;
  for (const GameKind* kind : All()) {
    if (!names.empty()) names += ", ";
    names += kind->Name();
  }
  return names;
}

}  // namespace hv
