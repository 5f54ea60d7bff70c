#include "authoring/bundle/game_kind_guides.h"

#include <array>

#include "authoring/bundle/app_text_keys.h"

namespace hv {

std::string GameKindGuide::WinningScript(std::string_view scene) const {
  std::string out;
  constexpr std::string_view kMark = "{scene}";
  std::size_t from = 0;
  for (std::size_t at = winning_script.find(kMark); at != std::string_view::npos;
       at = winning_script.find(kMark, from)) {
    out.append(winning_script.substr(from, at - from));
    out.append(scene);
    from = at + kMark.size();
  }
  out.append(winning_script.substr(from));
  return out;
}

namespace {

using namespace text_keys;

// Every game opens on an introduction panel and ends on the panel that leads back to the map or
// on to the final scene.
constexpr std::string_view kStart = kGameStart;
constexpr std::string_view kMap = kGamesPanelMap;
constexpr std::string_view kFinal = kGamesPanelFinal;

const std::array<GameKindGuide, 8>& Guides() {
  static const std::array<GameKindGuide, 8> guides = {{
      {"quiz",
       "Quiz",
       {kStart, kQuizValidate, kGameRetry, kMap, kFinal},
       {"Answers/Answer N", "Validate"},
       {},
       "tap '{scene}:{scene}/Screen/Introduction/Start'\n"
       "frames 2\n"
       "tap '{scene}:{scene}/Screen/Answers/Answer 2'\n"
       "frames 2\n"
       "tap '{scene}:{scene}/Screen/Validate'\n"
       "frames 2\n"},
      {"memory",
       "Memory",
       {kStart, kGameRetry, kMap, kFinal, kMemoryCard},
       {"Card Na", "Card Nb", "Timer/Minute tens", "Timer/Minute units", "Timer/Second tens",
        "Timer/Second units"},
       {{"pairs", 200, 280}, {"card_back", 200, 280}, {"digits", 110, 150}},
       "tap '{scene}:{scene}/Screen/Introduction/Start'\n"
       "frames 2\n"
       "# The first release once the start panel is gone starts the countdown and turns no card.\n"
       "tap 540 400\n"
       "tap '{scene}:Card 1a'\n"
       "tap '{scene}:Card 1b'\n"
       "tap '{scene}:Card 2a'\n"
       "tap '{scene}:Card 2b'\n"
       "tap '{scene}:Card 3a'\n"
       "tap '{scene}:Card 3b'\n"
       "# The end panel shows a second after the last pair.\n"
       "wait 1.2\n"},
      {"bell",
       "Bell",
       {kStart, kMap, kFinal, kBellRing},
       {"Swipe mode", "Restart", "Notes/Note N"},
       {{"notes", 150, 150}},
       "tap '{scene}:{scene}/Screen/Introduction/Start'\n"
       "frames 2\n"
       "tap '{scene}:{scene}/Screen/Swipe mode'\n"
       "frames 2\n"
       "# One swipe swings the bell through its strikes four times.\n"
       "swipe 240 900 840 900\n"
       "wait 11\n"},
      {"blazons",
       "Blazons",
       {kStart, kGameRetry, kMap, kFinal, kGameBlazon},
       {"Blazon N", "Validate"},
       {{"blazons[b].picture", 260, 260}},
       "tap '{scene}:{scene}/Screen/Introduction/Start'\n"
       "frames 2\n"
       "tap '{scene}:Blazon 1'\n"
       "frames 2\n"
       "tap '{scene}:{scene}/Screen/Validate'\n"
       "frames 2\n"},
      {"selfie",
       "Selfie",
       {kStart, kMap, kFinal},
       {"Overlays/Overlay N", "Switch", "Shutter", "Preview/Share", "Preview/Save",
        "Preview/Close"},
       {{"overlays", 1080, 1500}},
       "tap '{scene}:{scene}/Screen/Introduction/Start'\n"
       "frames 2\n"
       "tap '{scene}:{scene}/Screen/Overlays/Overlay 2'\n"
       "frames 2\n"
       "tap '{scene}:{scene}/Screen/Shutter'\n"
       "frames 2\n"
       "tap '{scene}:{scene}/Screen/Preview/Close'\n"
       "frames 2\n"},
      {"puzzle",
       "Puzzle",
       {kStart, kQuizValidate, kGameRetry, kMap, kFinal, kGamePiece, kGameSlot},
       {"Pieces/Piece N", "Board/Slot N", "Previous", "Next", "Validate"},
       {{"picture", 960, 640}},
       "tap '{scene}:{scene}/Screen/Introduction/Start'\n"
       "frames 2\n"
       "drag '{scene}:{scene}/Screen/Pieces/Piece 1' '{scene}:{scene}/Screen/Board/Slot 1'\n"
       "drag '{scene}:{scene}/Screen/Pieces/Piece 2' '{scene}:{scene}/Screen/Board/Slot 2'\n"
       "drag '{scene}:{scene}/Screen/Pieces/Piece 3' '{scene}:{scene}/Screen/Board/Slot 3'\n"
       "drag '{scene}:{scene}/Screen/Pieces/Piece 4' '{scene}:{scene}/Screen/Board/Slot 4'\n"
       "drag '{scene}:{scene}/Screen/Pieces/Piece 5' '{scene}:{scene}/Screen/Board/Slot 5'\n"
       "drag '{scene}:{scene}/Screen/Pieces/Piece 6' '{scene}:{scene}/Screen/Board/Slot 6'\n"
       "wait 1\n"
       "tap '{scene}:{scene}/Screen/Validate'\n"
       "frames 2\n"},
      {"word_search",
       "Word Search",
       {kStart, kGameRetry, kMap, kFinal, kWordSearchRow, kWordSearchColumn, kWordSearchFound},
       {"Grid/Letter ROW-COLUMN", "Words/Word N", "Restart", "Time"},
       {},
       "tap '{scene}:{scene}/Screen/Introduction/Start'\n"
       "frames 2\n"
       "drag '{scene}:{scene}/Screen/Grid/Letter 1-1' '{scene}:{scene}/Screen/Grid/Letter 1-5'\n"
       "frames 2\n"
       "drag '{scene}:{scene}/Screen/Grid/Letter 2-1' '{scene}:{scene}/Screen/Grid/Letter 2-4'\n"
       "frames 2\n"
       "drag '{scene}:{scene}/Screen/Grid/Letter 3-1' '{scene}:{scene}/Screen/Grid/Letter 3-4'\n"
       "frames 2\n"
       "drag '{scene}:{scene}/Screen/Grid/Letter 4-1' '{scene}:{scene}/Screen/Grid/Letter 4-4'\n"
       "wait 1.5\n"},
      {"tree",
       "Tree",
       {kStart, kQuizValidate, kGameRetry, kMap, kFinal, kGameSlot},
       {"Words/Word N", "Tree/Slot N", "Validate", "Restart"},
       {{"picture", 1000, 990}, {"right_mark", 64, 64}, {"wrong_mark", 64, 64}},
       "tap '{scene}:{scene}/Screen/Introduction/Start'\n"
       "frames 2\n"
       "drag '{scene}:{scene}/Screen/Words/Word 1' '{scene}:{scene}/Screen/Tree/Slot 1'\n"
       "drag '{scene}:{scene}/Screen/Words/Word 2' '{scene}:{scene}/Screen/Tree/Slot 2'\n"
       "drag '{scene}:{scene}/Screen/Words/Word 3' '{scene}:{scene}/Screen/Tree/Slot 3'\n"
       "wait 1\n"
       "tap '{scene}:{scene}/Screen/Validate'\n"
       "# The end panel follows a second after the check.\n"
       "wait 1.5\n"},
  }};
  return guides;
}

}  // namespace

std::span<const GameKindGuide> GameKindGuides::All() { return Guides(); }

const GameKindGuide* GameKindGuides::Find(std::string_view kind) {
  for (const GameKindGuide& guide : Guides()) {
    if (guide.kind == kind) return &guide;
  }
  return nullptr;
}

}  // namespace hv
