#include "content/save_manager.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>

#include "base/logger.h"
#include "content/interest_points_data.h"
#include "platform/backends/posix/posix_data_folder.h"
#include "platform/storage/data_folder.h"
#include "platform/system/scoped_service.h"
#include "support/faulty_data_folder.h"
#include "support/temp_folder.h"
#include "support/world_test.h"
#include "visit_run.h"

namespace hv {
namespace {

// The progress of interest points numbered 1 and 2, the first with its introduction and
// document visited.
constexpr const char* kTwoEntries =
    R"({"_interestPoints":[{"_id":1,"_introductionVisited":true,"_documentVisited":true,)"
    R"("_360Visited":false,"_gameVisited":false,"_gameCompleted":false},)"
    R"({"_id":2,"_introductionVisited":false,"_documentVisited":false,"_360Visited":false,)"
    R"("_gameVisited":false,"_gameCompleted":false}]})";

// Builds one entry in the key order and spacing of the saved file, since the tests compare text
// and not parsed values. Entry(2, true) is interest point 2 with only its introduction visited.
std::string Entry(int id, bool intro = false, bool doc = false, bool view = false,
                  bool gameVisited = false, bool gameCompleted = false) {
  auto b = [](bool v) { return v ? "true" : "false"; };
  return "{\"_id\":" + std::to_string(id) + ",\"_introductionVisited\":" + b(intro) +
         ",\"_documentVisited\":" + b(doc) + ",\"_360Visited\":" + b(view) +
         ",\"_gameVisited\":" + b(gameVisited) + ",\"_gameCompleted\":" + b(gameCompleted) + "}";
}

std::string File(std::initializer_list<std::string> entries) {
  std::string text = "{\"_interestPoints\":[";
  bool first = true;
  for (const std::string& e : entries) {
    if (!first) text += ",";
    text += e;
    first = false;
  }
  return text + "]}";
}

struct Probe : Object {
  HV_KIND(Probe)
};

class SaveManagerTest : public test::WorldTest {
 protected:
  SaveManagerTest() { Logger::_debug = true; }
  ~SaveManagerTest() override { Logger::_debug = false; }

  std::filesystem::path SavePath() const { return folder / "save.txt"; }
  bool SaveExists() const { return std::filesystem::exists(SavePath()); }
  std::string SaveText() const { return test::TempFolder::Read(SavePath()); }
  void PutSave(const std::string& text) const { test::TempFolder::Put(SavePath(), text); }

  test::TempFolder folder;
  PosixDataFolder data{folder.path().string()};
  ScopedService<DataFolder> installed{&data};
  Probe probe;
};

TEST_F(SaveManagerTest, WritesTheCompactFileByteForByte) {
  test::VisitRun run;
  EXPECT_EQ(run.save().save_path(), folder.path().string() + "/save.txt");
  EXPECT_FALSE(SaveExists());  // nothing is written at start

  run.map_button(1).OpenInterestPoint();
  EXPECT_EQ(SaveText(), File({Entry(1, true), Entry(2)}));
  run.slot().OpenDocument();
  EXPECT_EQ(SaveText(), kTwoEntries);
}

TEST_F(SaveManagerTest, AWinIsWrittenAndEveryCompletionWriteRewritesTheFile) {
  test::VisitRun run({.ids = {1, 2, 3}});
  run.map_button(2).OpenInterestPoint();
  run.Step();
  run.slot().OpenGame();
  run.ip(2)._contentGame->SetIsCompleted(true);
  EXPECT_EQ(SaveText(), File({Entry(1), Entry(2, true, false, false, true, true), Entry(3)}));
  // With the file gone, only a new write can bring it back, so this shows that setting an already
  // completed game to completed still saves.
  std::filesystem::remove(SavePath());
  run.ip(2)._contentGame->SetIsCompleted(true);  // won again
  EXPECT_EQ(SaveText(), File({Entry(1), Entry(2, true, false, false, true, true), Entry(3)}));
  // Leaving writes nothing.
  std::filesystem::remove(SavePath());
  run.slot().ExitInterestPoint();
  EXPECT_FALSE(SaveExists());
}

TEST_F(SaveManagerTest, ProgressIsRestoredAtTheNextRunAndDeletionLeavesNoFile) {
  {
    test::VisitRun first({.ids = {1, 2, 3}});
    first.map_button(3).OpenInterestPoint();
    first.slot().Open360();
    // The game is won without having been opened, so the restored record below has gameCompleted
    // set and gameVisited clear.
    first.ip(3)._contentGame->SetIsCompleted(true);
  }
  int deleted = 0;
  SaveManager::_onSaveDeleted.Subscribe(&probe, 1, [&] { ++deleted; });
  {
    test::VisitRun second({.ids = {1, 2, 3}});
    EXPECT_EQ(second.ip(3).CopyToInterestPointData(),
              (InterestPointData{3, true, false, true, false, true}));
    EXPECT_EQ(second.ip(1).CopyToInterestPointData(), (InterestPointData{1}));
    EXPECT_FALSE(log().Contains("The IDs does not match!"));

    // Deleting also resets the contents in memory; otherwise the next save would write the old
    // progress back.
    second.save().DeleteSave();
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(SaveExists());
    EXPECT_EQ(second.ip(3).CopyToInterestPointData(), (InterestPointData{3}));
  }
  SaveManager::_onSaveDeleted.Unsubscribe(&probe, 1);
  test::VisitRun third({.ids = {1, 2, 3}});
  EXPECT_EQ(third.ip(3).CopyToInterestPointData(), (InterestPointData{3}));
  EXPECT_FALSE(SaveExists());
  third.map_button(1).OpenInterestPoint();  // the next change writes the cleared progress
  EXPECT_EQ(SaveText(), File({Entry(1, true), Entry(2), Entry(3)}));
}

TEST_F(SaveManagerTest, ProgressFollowsEachInterestPointsNumberAcrossVisitUpdates) {
  struct Case {
    const char* name;
    std::string stored;
    std::vector<int> ids;      // of the updated visit, in its order
    std::string afterOpening;  // the first interest point of the updated visit
  };
  const std::string one = Entry(1, true, true);
  const std::string two = Entry(2, true);
  const std::string three = Entry(3, true, true, true, true, true);
  // Entries are matched by number, not by position. The saved order is the visit's own, followed
  // by entries whose number the visit does not list: stored 1, 2, 3 with the visit 1, 3 becomes 1,
  // 3, 2, and when 2 returns it takes its place and progress again.
  const Case cases[] = {
      {"reordered", File({one, two, three}), {2, 3, 1}, File({two, three, one})},
      {"one removed: its entry is kept after the visit's",
       File({one, two, three}),
       {1, 3},
       File({one, three, two})},
      {"one added in the middle", File({one, three}), {1, 2, 3}, File({one, Entry(2), three})},
      {"removed one back again", File({one, three, two}), {1, 2, 3}, File({one, two, three})},
      {"duplicate entries left by an older build are merged",
       File({one, Entry(3, true), three}),
       {1, 3},
       File({one, three})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutSave(c.stored);
    log().Clear();
    test::VisitRun run({.ids = c.ids});
    EXPECT_EQ(run.ip(3).CopyToInterestPointData(),
              (InterestPointData{3, true, true, true, true, true}));
    EXPECT_EQ(run.ip(1).CopyToInterestPointData(), (InterestPointData{1, true, true}));
    EXPECT_FALSE(log().Contains("The IDs does not match!"));
    // The first interest point already has its introduction visited in each case, so opening it
    // changes no flag, and the written file differs from the stored one only by ordering, merging
    // or added entries.
    run.map_button(c.ids.front()).OpenInterestPoint();
    EXPECT_EQ(SaveText(), c.afterOpening);
  }
}

TEST_F(SaveManagerTest, ShortLongAndKeylessFilesKeepEveryInterestPoint) {
  struct Case {
    const char* name;
    std::string stored;
    std::string afterOpening;  // of interest point 1
  };
  // Missing keys and missing entries read as not visited, and opening 1 then adds its introduction
  // flag: Entry(1, false, true) is written back as Entry(1, true, true). Unknown keys in an entry
  // are dropped on writing, but an entry with an unlisted number stays.
  const Case cases[] = {
      {"shorter array", File({Entry(1, false, true)}),
       File({Entry(1, true, true), Entry(2), Entry(3)})},
      {"empty file", "", File({Entry(1, true), Entry(2), Entry(3)})},
      {"no array key", "{}", File({Entry(1, true), Entry(2), Entry(3)})},
      {"keys missing in an entry, another order and unknown keys",
       R"({"_interestPoints":[{"_documentVisited":true,"_id":1,"x":[1]},{"_id":2}]})",
       File({Entry(1, true, true), Entry(2), Entry(3)})},
      {"longer array: extra entries written back unchanged",
       File({Entry(1), Entry(2, true), Entry(3), Entry(9, true, true)}),
       File({Entry(1, true), Entry(2, true), Entry(3), Entry(9, true, true)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutSave(c.stored);
    log().Clear();
    test::VisitRun run({.ids = {1, 2, 3}});
    EXPECT_FALSE(log().Contains("The IDs does not match!"));
    // An empty file or one without the array counts as no progress, not as damage, so no error may
    // be logged.
    EXPECT_FALSE(log().Contains(LogLevel::Error, "SaveManager"));
    run.map_button(1).OpenInterestPoint();
    EXPECT_EQ(SaveText(), c.afterOpening);
  }
}

TEST_F(SaveManagerTest, ACorruptedFileRestoresNothingAndIsReplacedAtTheNextSave) {
  // In turn: text cut off mid-value, bytes that are not UTF-8, a string as number, a number too
  // large for an id, an object where the array belongs, and an array at the top level. One bad
  // value rejects the whole file.
  for (const char* corrupt :
       {R"({"_interestPoints":[{"_id":1,"_introductionVisited":tr)", "\xff\xfe garbage",
        R"({"_interestPoints":[{"_id":"1"}]})", R"({"_interestPoints":[{"_id":1e40}]})",
        R"({"_interestPoints":{"_id":1}})", "[1,2]"}) {
    SCOPED_TRACE(corrupt);
    PutSave(corrupt);
    log().Clear();
    test::VisitRun run;
    EXPECT_TRUE(log().Contains(LogLevel::Error, "cannot parse the progress file"));
    EXPECT_EQ(run.ip(1).CopyToInterestPointData(), (InterestPointData{1}));
    EXPECT_EQ(SaveText(), corrupt);  // untouched until the next change
    run.map_button(2).OpenInterestPoint();
    EXPECT_EQ(SaveText(), File({Entry(1), Entry(2, true)}));
    EXPECT_EQ(test::TempFolder::Read(folder / "save.txt.corrupt"), corrupt);
  }
}

TEST_F(SaveManagerTest, ACorruptedFileIsReplacedOnlyOnceItsCopyIsKept) {
  const std::string corrupt = R"({"_interestPoints":[{"_id":1,"_introductionVisited":tr)";
  PutSave(corrupt);
  // The copy cannot be written while a folder stands in its place.
  std::filesystem::create_directory(folder / "save.txt.corrupt");
  test::VisitRun run;
  log().Clear();
  run.map_button(2).OpenInterestPoint();
  EXPECT_TRUE(log().Contains(LogLevel::Error, "cannot keep a copy of the progress file"));
  EXPECT_EQ(SaveText(), corrupt);

  std::filesystem::remove(folder / "save.txt.corrupt");
  // The next change tries the copy again and then saves; entry 2 gets both flags, so the opening
  // whose save was refused was still held in memory.
  run.slot().OpenDocument();
  EXPECT_EQ(test::TempFolder::Read(folder / "save.txt.corrupt"), corrupt);
  EXPECT_EQ(SaveText(), File({Entry(1), Entry(2, true, true)}));
}

TEST_F(SaveManagerTest, AnUnwritableFolderKeepsTheProgressInMemoryAndTheNextSaveRetries) {
  PutSave(kTwoEntries);
  test::VisitRun run;
  // A folder in the file's place: the replacing rename fails, for root too.
  std::filesystem::remove(SavePath());
  std::filesystem::create_directory(SavePath());
  log().Clear();
  run.map_button(2).OpenInterestPoint();
  EXPECT_TRUE(log().Contains(LogLevel::Error, "cannot save the progress"));
  // A failed write undoes nothing in memory, and entry 1 still holds what was read at start.
  EXPECT_EQ(run.ip(2).CopyToInterestPointData(), (InterestPointData{2, true}));
  EXPECT_EQ(run.ip(1).CopyToInterestPointData(), (InterestPointData{1, true, true}));

  std::filesystem::remove(SavePath());
  run.slot().OpenDocument();
  EXPECT_EQ(SaveText(), File({Entry(1, true, true), Entry(2, true, true)}));
}

TEST_F(SaveManagerTest, AFileThatCannotBeReadIsNeverReplacedWhileItStaysUnreadable) {
  PutSave(kTwoEntries);
  test::FaultyDataFolder faulty(data);
  // Takes the place of the fixture's data folder until the end of the scope. Failures are switched
  // on before a run is built, so the restoring read fails as well.
  ScopedService<DataFolder> use_faulty(&faulty);
  faulty.SetReadsFail(true);
  {
    test::VisitRun run;
    EXPECT_TRUE(log().Contains(LogLevel::Error, "cannot read the progress file"));
    EXPECT_EQ(run.ip(1).CopyToInterestPointData(), (InterestPointData{1}));

    // Still unreadable at each change: the file stays, the change stays in memory.
    log().Clear();
    run.map_button(2).OpenInterestPoint();
    run.Step();
    run.slot().OpenGame();
    run.ip(2)._contentGame->SetIsCompleted(true);
    // Writing now would store interest point 1 as unvisited and destroy its real progress, so the
    // save is withheld until the file can be read.
    EXPECT_EQ(SaveText(), kTwoEntries);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "the progress file still cannot be read"));
    // One read at start and one for each of the three changes, opening, entering the game and
    // winning, make four.
    EXPECT_GE(faulty.FailedReads(), 4);

    // Readable again: what it held and what was done since are both kept.
    faulty.SetReadsFail(false);
    run.slot().OpenDocument();
    EXPECT_EQ(run.ip(1).CopyToInterestPointData(), (InterestPointData{1, true, true}));
    // Entry 1 comes from the file. Entry 2 was clear there and gets its flags from memory:
    // introduction, document, game visited and game completed, with the 360 view still false.
    EXPECT_EQ(SaveText(), File({Entry(1, true, true), Entry(2, true, true, false, true, true)}));
  }
  test::VisitRun next;
  EXPECT_EQ(next.ip(2).CopyToInterestPointData(),
            (InterestPointData{2, true, true, false, true, true}));
}

TEST_F(SaveManagerTest, ErasingWhenTheFileCannotBeDeletedWritesTheClearedProgress) {
  PutSave(File({Entry(1, true, true), Entry(2, true), Entry(9, true)}));
  test::FaultyDataFolder faulty(data);
  ScopedService<DataFolder> use_faulty(&faulty);
  faulty.SetDeletesFail(true);
  {
    test::VisitRun run;
    ASSERT_EQ(run.ip(1).CopyToInterestPointData(), (InterestPointData{1, true, true}));
    run.save().DeleteSave();
    // The failed deletion falls back to writing a cleared file, so the old progress cannot return
    // at the next start.
    EXPECT_EQ(faulty.FailedDeletes(), 1);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "cannot delete the progress file"));
    // Erased means every entry, the one of an interest point no longer listed too.
    EXPECT_EQ(SaveText(), File({Entry(1), Entry(2)}));
  }
  test::VisitRun next;
  EXPECT_EQ(next.ip(1).CopyToInterestPointData(), (InterestPointData{1}));
  EXPECT_EQ(next.ip(2).CopyToInterestPointData(), (InterestPointData{2}));

  // Neither deleted nor written: said plainly, and the next change tries again.
  faulty.SetWritesFail(true);
  next.map_button(1).OpenInterestPoint();
  log().Clear();
  next.save().DeleteSave();
  EXPECT_TRUE(log().Contains(LogLevel::Error, "cannot erase the progress file"));
  faulty.SetWritesFail(false);
  // Deletes still fail but writes work again. Entry 1 ends with only its document: the
  // introduction flag from the opening above was cleared in memory by the erasing, although the
  // file could not be changed then.
  next.slot().OpenDocument();
  EXPECT_EQ(SaveText(), File({Entry(1, false, true), Entry(2)}));
}

TEST_F(SaveManagerTest, ErasingAnUnreadableFileRemovesIt) {
  PutSave(kTwoEntries);
  test::FaultyDataFolder faulty(data);
  ScopedService<DataFolder> use_faulty(&faulty);
  faulty.SetReadsFail(true);
  test::VisitRun run;
  // Deleting needs no readable file, and once the file is gone saving is no longer held back, even
  // though reads are still set to fail below.
  run.save().DeleteSave();
  EXPECT_FALSE(SaveExists());
  run.map_button(2).OpenInterestPoint();  // nothing left to protect
  EXPECT_EQ(SaveText(), File({Entry(1), Entry(2, true)}));
}

TEST_F(SaveManagerTest, AProcessKilledWhileRewritingAlwaysLeavesAWholeFile) {
  constexpr int kPoints = 50;
  std::vector<int> ids;
  for (int id = 1; id <= kPoints; ++id) ids.push_back(id);
  test::VisitRun run({.ids = ids});
  // Gives the file a known whole content before the first kill; comparing with it later shows
  // whether a child got a rewrite through.
  run.save().Save();
  const std::string initial = SaveText();

  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delay_us(0, 4000);
  int changed = 0;
  for (int attempt = 0; attempt < 40; ++attempt) {
    // The child gets its own copy of the run, so its flag changes never reach the parent's memory;
    // the two share the file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Rewrites the progress with a different flag each time until it is killed.
      for (unsigned i = 0;; ++i) {
        // i % 50 runs from 0 to 49, so this visits interest points 1 to 50 in turn, and each save
        // differs from the one before by one flag.
        InterestPoint& ip = run.ip(1 + static_cast<int>(i % kPoints));
        ip._contentDocument->_visited = !ip._contentDocument->_visited;
        run.save().Save();
      }
    }
    // A random wait of 0 to 4 ms lets the kill land at different points of a rewrite.
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(child, SIGKILL);
    // Waiting for the child's end makes sure it writes nothing more before the file is read, and
    // leaves no zombie process.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string text = SaveText();
    std::string error;
    auto parsed = InterestPointsData::FromJson(text, &error);
    ASSERT_TRUE(parsed) << "attempt " << attempt << ": " << error << "\n" << text;
    ASSERT_EQ(parsed->_interestPoints.size(), static_cast<std::size_t>(kPoints));
    for (int i = 0; i < kPoints; ++i) EXPECT_EQ(parsed->_interestPoints[i]._id, i + 1);
    // Writing the parsed data again must give the same bytes, which rules out differences that
    // parsing alone might let through.
    EXPECT_EQ(parsed->ToJson(), text);
    // Adds 1 when the file differs from the first one. The parent does not write in this loop, so
    // a total above 0 means that some child completed a rewrite.
    changed += text != initial;
  }
  EXPECT_GT(changed, 0) << "no kill landed after a completed rewrite";

  // Left-over temporaries of the killed writers go at the next write.
  run.save().Save();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"save.txt"});
}

}  // namespace
}  // namespace hv
