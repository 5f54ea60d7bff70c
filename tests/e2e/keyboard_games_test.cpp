// The demo's games won from the map with the keyboard alone (`key` script lines, as the window's
// and the browser's keys), and the drag games won by taps alone, with no drag.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "e2e/demo_run_test.h"
#include "e2e/in_process_run.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/static_event_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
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

class KeyboardGamesTest : public DemoRunTest {
 protected:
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
};

TEST_F(KeyboardGamesTest, EachGameIsWonFromTheMapWithKeysOnly) {
  struct Case {
    const char* point;  // the map button's name
    // From the game's Start on: presses buttons (by Tab and Enter) and waits, until won.
    std::function<void(InProcessRun&)> play;
  };
  // Presses each button in turn; a line that begins "wait" runs as it is (a piece gliding to
  // its slot may pass over the next one).
  auto presses = [](std::vector<std::string> names) {
    return [names](InProcessRun& run) {
      for (const std::string& name : names) {
        if (name.rfind("wait", 0) == 0) {
          run.Do(name);
        } else {
          Press(run, name);
        }
      }
    };
  };
  std::vector<std::string> puzzle;
  for (int i = 1; i <= 6; ++i) {
    puzzle.insert(puzzle.end(),
                  {"Piece " + std::to_string(i), "Slot " + std::to_string(i), "wait 1"});
  }
  puzzle.push_back("Confirm");
  // The cards are read by their cells; which pair lies in which cell, the visitor sees on
  // their faces and the test reads from the scene.
  auto memory = [](InProcessRun& run) {
    std::map<std::string, std::vector<int>> cells_of_pair;
    const Scene* scene = run.command().engine().scenes().GetSceneByName("Memory Cellar");
    ASSERT_NE(scene, nullptr);
    for (SceneObject* root : scene->root_objects()) {
      for (int cell = 1; cell <= 12; ++cell) {
        const SceneObject* holder = root->FindDescendant("Cell " + std::to_string(cell));
        if (!holder || holder->child_count() == 0) continue;
        const std::string card = holder->child(0)->name();  // "Card 3a"
        cells_of_pair[card.substr(0, card.size() - 1)].push_back(cell);
      }
    }
    ASSERT_EQ(cells_of_pair.size(), 6u);
    auto face_up = [&run](int cell) {
      const std::string name = "button \"Card " + std::to_string(cell) + "\" pressed at";
      return run.Do("a11y").find(name) != std::string::npos;
    };
    for (const auto& [pair, cells] : cells_of_pair) {
      ASSERT_EQ(cells.size(), 2u) << pair;
      Press(run, "Card " + std::to_string(cells[0]));
      // A release that starts the game picks no card: pressed again.
      if (!face_up(cells[0])) Press(run, "Card " + std::to_string(cells[0]));
      ASSERT_TRUE(face_up(cells[0])) << pair;
      Press(run, "Card " + std::to_string(cells[1]));
      EXPECT_TRUE(face_up(cells[1])) << pair;
      run.Do("wait 1.5");
    }
  };
  // In swipe mode each press of the bell pushes it along its swing.
  auto bell = [](InProcessRun& run) {
    Press(run, "Swipe mode");
    for (int i = 0; i < 12 && !run.State()["interest_points"][7]["game_completed"]; ++i) {
      Press(run, "Ring the bell");
      run.Do("wait 0.7");
    }
  };
  // Each word's letters in turn, as the tiles are read: letter, row, column.
  auto word_search = [](InProcessRun& run) {
    const std::vector<std::vector<std::string>> words = {
        {"L, row 1, column 1", "A, row 1, column 2", "I, row 1, column 3", "N, row 1, column 4",
         "E, row 1, column 5"},
        {"S, row 4, column 1", "O, row 5, column 1", "I, row 6, column 1", "E, row 7, column 1"},
        {"F, row 5, column 3", "I, row 6, column 4", "L, row 7, column 5"},
        {"É, row 3, column 1", "T, row 3, column 2", "O, row 3, column 3", "F, row 3, column 4",
         "F, row 3, column 5", "E, row 3, column 6"},
    };
    for (const auto& word : words) {
      for (const std::string& letter : word) Press(run, letter);
    }
    run.Do("wait 1.5");
  };
  const Case cases[] = {
      {"7, The Cellars of the Wine Guild", memory},
      {"8, The Belfry", bell},
      {"9, The Hall of Banners", presses({"A silver tower above waters", "This one", "wait 1"})},
      {"10, The Chapel of Saint Aubin", presses(puzzle)},
      {"11, The Weavers' Street", word_search},
      {"12, The Hospital Orchard",
       presses({"Leaves", "Slot 1", "wait 1", "Apples", "Slot 2", "wait 1", "Trunk", "Slot 3",
                "wait 1", "Roots", "Slot 4", "wait 1", "Confirm", "wait 1.5"})},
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
    c.play(run);
    EXPECT_EQ(GamesWon(data.path() / "save.txt"), 1) << run.Do("a11y");
    EXPECT_THAT(run.Transcript(), Not(HasSubstr("[error]")));
  }
}

// The objects of the 3D games are read as buttons once the panel over them has closed.
TEST_F(KeyboardGamesTest, TheThreeDimensionalGamesReadTheirObjectsOnceTheirPanelCloses) {
  struct Case {
    const char* point;
    std::vector<std::string> read;  // lines of `a11y` once the game has started
  };
  const Case cases[] = {
      {"7", {"button \"Card 1\" at", "button \"Card 12\" at"}},
      {"8", {"button \"Ring the bell\" at"}},
      {"9", {"button \"A silver tower above waters\" at"}},
  };
  InProcessRun run(Options());
  ASSERT_TRUE(run.started()) << run.Transcript();
  run.Settle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    run.Do("tap \"" + std::string(c.point) + "\"\nframes 2\ntap \"Game\"\nframes 2");
    const std::string before = run.Do("a11y");
    const std::string after = run.Do("tap \"Start\"\nframes 2\na11y");
    for (const std::string& line : c.read) {
      EXPECT_THAT(before, Not(HasSubstr(line)));
      EXPECT_THAT(after, HasSubstr(line));
    }
    run.Do("tap Header:Header/Bar/Back\nwait 1");
  }
  // In French too.
  run.Do(
      "tap Header:Header/Bar/Settings\nwait 1\ntap \"Français\"\nwait 1\ntap \"Fermer\"\nwait 1");
  run.Do("tap \"8\"\nframes 2\ntap \"Jeu\"\nframes 2\ntap \"Commencer\"\nframes 2");
  EXPECT_THAT(run.Do("a11y"), HasSubstr("button \"Sonner la cloche\" at"));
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

// The word search's letters are read by their place, the tapped ones as selected and the found
// ones as found, and its words to find as a list, in the language shown.
TEST_F(KeyboardGamesTest, TheWordSearchReadsItsLettersByPlaceAndItsWordsAsAList) {
  InProcessRun run(Options());
  ASSERT_TRUE(run.started()) << run.Transcript();
  run.Settle();
  run.Do("tap \"11\"\nframes 2\ntap \"Game\"\nframes 2\ntap \"Start\"\nframes 2\n");
  const std::string grid = "'Weavers Words:Weavers Words/Screen/Grid/Letter ";
  run.Do("tap " + grid + "1-1'\nframes 2");
  std::string read = run.Do("a11y");
  EXPECT_THAT(read, HasSubstr("button \"L, row 1, column 1\" selected at"));
  EXPECT_THAT(read, HasSubstr("button \"A, row 1, column 2\" at"));
  EXPECT_THAT(read, HasSubstr("\nlist \"\" at"));
  EXPECT_THAT(read, HasSubstr("\n  text \"LAINE\" at"));
  // The tiles' own letters are their buttons' names, not texts of their own.
  EXPECT_THAT(read, Not(HasSubstr("text \"L\" at")));

  for (int column = 2; column <= 5; ++column) {
    run.Do("tap " + grid + "1-" + std::to_string(column) + "'\nframes 2");
  }
  read = run.Do("a11y");
  EXPECT_THAT(read, HasSubstr("button \"L, row 1, column 1, found\" at"));
  EXPECT_THAT(read, HasSubstr("button \"E, row 1, column 5, found\" at"));
  EXPECT_THAT(read, Not(HasSubstr("selected")));
  EXPECT_THAT(read, HasSubstr("\n  text \"LAINE, found\" at"));
  EXPECT_THAT(read, HasSubstr("\n  text \"SOIE\" at"));
  EXPECT_THAT(read, Not(HasSubstr("text \"LAINE\" at"))) << "the found word is read once";

  run.Do("tap Header:Header/Bar/Back\nwait 1");
  run.Do(
      "tap Header:Header/Bar/Settings\nwait 1\ntap \"Français\"\nwait 1\ntap \"Fermer\"\nwait 1");
  run.Do("tap \"11\"\nframes 2\ntap \"Jeu\"\nframes 2\ntap \"Commencer\"\nframes 2");
  read = run.Do("a11y");
  EXPECT_THAT(read, HasSubstr("button \"B, ligne 1, colonne 8\" at"));
}

}  // namespace
}  // namespace hv::test
