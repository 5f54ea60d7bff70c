#include "authoring/bundle/game_kinds.h"

#include "games/bell/kind/bell_kind.h"
#include "games/blazons/kind/blazons_kind.h"
#include "games/memory/kind/memory_kind.h"
#include "games/puzzle/kind/puzzle_kind.h"
#include "games/quiz/kind/quiz_kind.h"
#include "games/selfie/kind/selfie_kind.h"
#include "games/tree/kind/tree_kind.h"
#include "games/word_search/kind/word_search_kind.h"
#include "platform/system/log.h"

namespace hv {
namespace {

// One line per kind.
const GameKind* const kKinds[] = {
    &QuizKind::Instance(),       &MemoryKind::Instance(), &BellKind::Instance(),
    &BlazonsKind::Instance(),    &SelfieKind::Instance(), &PuzzleKind::Instance(),
    &WordSearchKind::Instance(), &TreeKind::Instance(),
};

}  // namespace

void LogWrongParameters(const BundleGame& game) {
  Log::Error("Game scene " + game.scene + ": its parameters are not those of the kind \"" +
             game.kind + "\"; the scene is left empty");
}

std::span<const GameKind* const> GameKinds::All() { return kKinds; }

const GameKind* GameKinds::Find(std::string_view name) {
  for (const GameKind* kind : kKinds) {
    if (kind->Name() == name) return kind;
  }
  return nullptr;
}

std::string GameKinds::Names() {
  std::string names;
  for (const GameKind* kind : kKinds) {
    if (!names.empty()) names += ", ";
    names += kind->Name();
  }
  return names;
}

}  // namespace hv
