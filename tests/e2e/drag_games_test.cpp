// The demo's drag-and-drop games won end to end through script lines, in process, with the
// progress file's bytes checked before and after each win.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "e2e/in_process_run.h"
#include "platform/core/static_event_registry.h"
#include "support/temp_folder.h"

namespace hv::test {
namespace {

using ::testing::HasSubstr;

// The progress file with every demo point untouched but `number`, whose introduction and game
// were visited, and whose game is won when `won`.
std::string SaveWith(int number, bool won) {
  auto b = [](bool value) { return value ? "true" : "false"; };
  std::string text = "{\"_interestPoints\":[";
  bool first = true;
  for (const BundleInterestPoint& point :
       BundleLoader::Load(DemoBundleFiles()).bundle.interest_points) {
    const bool open = point.number == number;
    if (!first) text += ",";
    first = false;
    text += "{\"_id\":" + std::to_string(point.number) + ",\"_introductionVisited\":" + b(open) +
            ",\"_documentVisited\":false,\"_360Visited\":false,\"_gameVisited\":" + b(open) +
            ",\"_gameCompleted\":" + b(open && won) + "}";
  }
  return text + "]}";
}

std::string Drag(const std::string& scene, const std::vector<std::string>& targets) {
  std::string line = "drag";
  for (const std::string& target : targets)
    line += " '" + scene + ":" + scene + "/Screen/" + target + "'";
  return line + "\n";
}

TEST(DragGamesTest, EachDemoGameIsWonThroughTheScriptAndTheWinIsSaved) {
  struct Case {
    int number;
    std::string play;  // from the game's introduction panel to just before the winning step
    std::string win;   // the step that wins
    std::string log;   // a line of the win
  };
  const std::string puzzle = "Chapel Window";
  std::string pieces;
  for (int i = 1; i <= 6; ++i) {
    pieces +=
        Drag(puzzle, {"Pieces/Piece " + std::to_string(i), "Board/Slot " + std::to_string(i)});
  }
  const std::string words = "Weavers Words";
  auto letters = [&](std::vector<std::string> cells) {
    for (std::string& cell : cells) cell = "Grid/Letter " + cell;
    return Drag(words, cells);
  };
  const std::string tree = "Orchard Tree";
  auto word = [&](int word, int slot) {
    return Drag(tree, {"Words/Word " + std::to_string(word), "Tree/Slot " + std::to_string(slot)});
  };
  const Case cases[] = {
      {10, pieces + "wait 1\n", "tap \"Confirm\"\n", "[info] Droppable 6 : True\n"},
      {11, letters({"1-1", "1-5"}) + letters({"4-1", "7-1"}) + letters({"5-3", "6-4", "7-5"}),
       letters({"3-1", "3-6"}), "[info] You found: ÉTOFFE\n"},
      {12, word(3, 1) + word(4, 2) + word(2, 3) + word(1, 4) + "wait 1\n",
       "tap \"Confirm\"\nwait 1.5\n", "Orchard Tree/Screen/End/Map' (Button)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    TempFolder data;
    RunOptions options;
    options.data = data.path().string();
    {
      InProcessRun run(options);
      ASSERT_TRUE(run.started()) << run.Transcript();
      run.Settle();
      run.Do("tap \"" + std::to_string(c.number) +
             "\"\nframes 2\ntap \"Game\"\nframes 2\n"
             "tap \"Start\"\nframes 2\n");
      run.Do(c.play);
      EXPECT_EQ(ReadFileBytes(data / "save.txt"), SaveWith(c.number, false));
      const std::string won = run.Do(c.win + "show\n");
      EXPECT_THAT(won, HasSubstr(c.log));
      EXPECT_EQ(ReadFileBytes(data / "save.txt"), SaveWith(c.number, true));
      EXPECT_THAT(run.Transcript(), ::testing::Not(HasSubstr("[error]")));
    }
    // A run that ends leaves no subscription behind for the next launch in this process.
    for (const auto& probe : StaticEventRegistry::All()) {
      EXPECT_EQ(probe.live_count(), 0u) << probe.name;
      probe.clear();
    }
  }
}

}  // namespace
}  // namespace hv::test
