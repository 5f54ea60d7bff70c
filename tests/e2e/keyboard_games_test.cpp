// The demo's games won from the map with the keyboard alone (`key` script lines, as the window's
// and the browser's keys), and the drag games won by taps alone, with no drag.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/in_process_run.h"
#include "platform/core/static_event_registry.h"
#include "support/temp_folder.h"

namespace hv::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// How many games the progress file says are won.
int GamesWon(const std::filesystem::path& save) {
  const std::string text = ReadFileBytes(save);
  int won = 0;
  for (auto at = text.find("\"_gameCompleted\":true"); at != std::string::npos;
       at = text.find("\"_gameCompleted\":true", at + 1)) {
    ++won;
  }
  return won;
}

class KeyboardGamesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& probe : StaticEventRegistry::All()) {
      EXPECT_EQ(probe.live_count(), 0u) << probe.name;
      probe.clear();
    }
  }
  RunOptions Options() const {
    RunOptions options;
    options.data = data_.path().string();
    return options;
  }
  // Tabs to the button named `name` and presses it with Enter; fails the test when Tab never
  // reaches it.
  static void Press(InProcessRun& run, const std::string& name) {
    for (int i = 0; i < 80; ++i) {
      if (run.Do("key tab").find("focus \"" + name + "\"\n") != std::string::npos) {
        run.Do("key enter");
        return;
      }
    }
    ADD_FAILURE() << "Tab never reaches \"" << name << "\"\n" << run.Do("a11y");
  }
  TempFolder data_;
};

TEST_F(KeyboardGamesTest, EachGameIsWonFromTheMapWithKeysOnly) {
  struct Case {
    const char* point;  // the map button's name
    // Buttons pressed in turn after the game's Start; a line that begins "wait" runs as it is
    // (a piece gliding to its slot may pass over the next one).
    std::vector<std::string> presses;
    std::string won;  // a line of the transcript, or of `show`, once won
  };
  std::vector<std::string> puzzle;
  for (int i = 1; i <= 6; ++i) {
    puzzle.push_back("Piece " + std::to_string(i));
    puzzle.push_back("Slot " + std::to_string(i));
    puzzle.push_back("wait 1");
  }
  puzzle.push_back("Confirm");
  const Case cases[] = {
      {"10, The Chapel of Saint Aubin", puzzle, "[info] Droppable 6 : True\n"},
      {"12, The Hospital Orchard",
       {"Leaves", "Slot 1", "wait 1", "Apples", "Slot 2", "wait 1", "Trunk", "Slot 3", "wait 1",
        "Roots", "Slot 4", "wait 1", "Confirm", "wait 1.5"},
       "Orchard Tree/Screen/End/Map' (Button)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    TempFolder data;
    RunOptions options;
    options.data = data.path().string();
    InProcessRun run(options);
    ASSERT_TRUE(run.started()) << run.Transcript();
    run.Settle();
    Press(run, c.point);
    run.Do("frames 2");
    Press(run, "Game");
    run.Do("frames 2");
    Press(run, "Start");
    run.Do("frames 2");
    for (const std::string& press : c.presses) {
      if (press.rfind("wait", 0) == 0) {
        run.Do(press);
      } else {
        Press(run, press);
      }
    }
    run.Do("show");
    EXPECT_THAT(run.Transcript(), HasSubstr(c.won));
    EXPECT_EQ(GamesWon(data.path() / "save.txt"), 1);
    EXPECT_THAT(run.Transcript(), Not(HasSubstr("[error]")));
  }
}

// A piece picked up by a tap and put down by a tap on its slot, for those who cannot drag;
// what a screen reader reads of it on the way.
TEST_F(KeyboardGamesTest, ThePuzzleIsWonByTapsAloneAndReadsThePiecePickedUp) {
  InProcessRun run(Options());
  ASSERT_TRUE(run.started()) << run.Transcript();
  run.Settle();
  run.Do("tap \"10\"\nframes 2\ntap \"Game\"\nframes 2\ntap \"Start\"\nframes 2\n");
  const std::string scene = "'Chapel Window:Chapel Window/Screen/";
  run.Do("tap " + scene + "Pieces/Piece 1'");
  EXPECT_THAT(run.Do("a11y"), HasSubstr("button \"Piece 1\" selected at"));
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    if (i > 1) run.Do("tap " + scene + "Pieces/Piece " + n + "'");
    run.Do("tap " + scene + "Board/Slot " + n + "'\nwait 1");
  }
  const std::string read = run.Do("a11y");
  EXPECT_THAT(read, Not(HasSubstr("selected")));
  // Each slot holds its piece, drawn over it: the slots are no longer read.
  EXPECT_THAT(read, Not(HasSubstr("button \"Slot")));
  EXPECT_THAT(run.Transcript(), HasSubstr("[info] Dropped Piece 6 on Slot 6\n"));
  run.Do("tap \"Confirm\"\nframes 2");
  EXPECT_THAT(run.Transcript(), HasSubstr("[info] Droppable 6 : True\n"));
  EXPECT_EQ(GamesWon(data_.path() / "save.txt"), 1);
}

}  // namespace
}  // namespace hv::test
