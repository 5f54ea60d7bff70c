// The table of every kind sits above the kinds, which build on the bundle model that looks
// kinds up through GameKinds.
#include "authoring/bundle/game_kinds.h"
#include "games/bell/kind/bell_kind.h"
#include "games/blazons/kind/blazons_kind.h"
#include "games/memory/kind/memory_kind.h"
#include "games/puzzle/kind/puzzle_kind.h"
#include "games/quiz/kind/quiz_kind.h"
#include "games/selfie/kind/selfie_kind.h"
#include "games/tree/kind/tree_kind.h"
#include "games/word_search/kind/word_search_kind.h"

namespace hv {
namespace {

// One line per kind.
const GameKind* const kKinds[] = {
    &QuizKind::Instance(),       &MemoryKind::Instance(), &BellKind::Instance(),
    &BlazonsKind::Instance(),    &SelfieKind::Instance(), &PuzzleKind::Instance(),
    &WordSearchKind::Instance(), &TreeKind::Instance(),
};

}  // namespace

std::span<const GameKind* const> GameKinds::All() { return kKinds; }

}  // namespace hv
