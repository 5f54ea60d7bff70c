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

#include "app/logger.h"
#include "content/interest_points_data.h"
#include "platform/backends/desktop/desktop_data_folder.h"
#include "platform/storage/data_folder.h"
#include "platform/system/scoped_service.h"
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
  DesktopDataFolder data{folder.path().string()};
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

TEST_F(SaveManagerTest, ReorderedListStartsMovedInterestPointsWithoutProgress) {
  PutSave(File({Entry(1, true, true), Entry(2, true), Entry(3, true, true, true, true, true)}));
  test::VisitRun run({.ids = {2, 1, 3}});
  EXPECT_EQ(run.ip(1).CopyToInterestPointData(), (InterestPointData{1}));
  EXPECT_EQ(run.ip(2).CopyToInterestPointData(), (InterestPointData{2}));
  EXPECT_EQ(run.ip(3).CopyToInterestPointData(),
            (InterestPointData{3, true, true, true, true, true}));
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "The IDs does not match!"));

  run.map_button(1).OpenInterestPoint();
  EXPECT_EQ(SaveText(), File({Entry(2), Entry(1, true), Entry(3, true, true, true, true, true)}));
}

TEST_F(SaveManagerTest, ShortLongAndKeylessFilesKeepEveryInterestPoint) {
  struct Case {
    const char* name;
    std::string stored;
    std::string afterOpening;  // of interest point 1
  };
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
    EXPECT_FALSE(log().Contains(LogLevel::Error, "SaveManager"));
    run.map_button(1).OpenInterestPoint();
    EXPECT_EQ(SaveText(), c.afterOpening);
  }
}

TEST_F(SaveManagerTest, ACorruptedFileRestoresNothingAndIsReplacedAtTheNextSave) {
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
  }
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
  EXPECT_EQ(run.ip(2).CopyToInterestPointData(), (InterestPointData{2, true}));
  EXPECT_EQ(run.ip(1).CopyToInterestPointData(), (InterestPointData{1, true, true}));

  std::filesystem::remove(SavePath());
  run.slot().OpenDocument();
  EXPECT_EQ(SaveText(), File({Entry(1, true, true), Entry(2, true, true)}));
}

// The real folder, with reads that fail while asked to, as on a flaky card.
class FlakyReads : public DataFolder {
 public:
  explicit FlakyReads(DataFolder& real) : real_(real) {}
  std::string Path() const override { return real_.Path(); }
  bool FileExists(const std::string& path) const override { return real_.FileExists(path); }
  StorageResult WriteText(const std::string& path, std::string_view text) override {
    return real_.WriteText(path, text);
  }
  StorageResult DeleteFile(const std::string& path) override { return real_.DeleteFile(path); }
  bool DirectoryExists(const std::string& path) const override {
    return real_.DirectoryExists(path);
  }
  StorageResult CreateDirectory(const std::string& path) override {
    return real_.CreateDirectory(path);
  }
  bool fail_reads = true;

 protected:
  std::optional<std::string> DoReadText(const std::string& path,
                                        std::string* error) const override {
    if (!fail_reads) return real_.ReadText(path, error);
    if (error) *error = "cannot read " + path + ": Input/output error";
    return std::nullopt;
  }

 private:
  DataFolder& real_;
};

TEST_F(SaveManagerTest, AFileThatCouldNotBeReadIsReadAgainBeforeTheNextSaveReplacesIt) {
  PutSave(kTwoEntries);
  FlakyReads flaky(data);
  ScopedService<DataFolder> use_flaky(&flaky);
  test::VisitRun run;
  EXPECT_TRUE(log().Contains(LogLevel::Error, "cannot read the progress file"));
  EXPECT_EQ(run.ip(1).CopyToInterestPointData(), (InterestPointData{1}));

  flaky.fail_reads = false;
  run.map_button(2).OpenInterestPoint();
  EXPECT_EQ(run.ip(1).CopyToInterestPointData(), (InterestPointData{1, true, true}));
  EXPECT_EQ(SaveText(), File({Entry(1, true, true), Entry(2, true)}));
}

TEST_F(SaveManagerTest, AProcessKilledWhileRewritingAlwaysLeavesAWholeFile) {
  constexpr int kPoints = 50;
  std::vector<int> ids;
  for (int id = 1; id <= kPoints; ++id) ids.push_back(id);
  test::VisitRun run({.ids = ids});
  run.save().Save();
  const std::string initial = SaveText();

  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delay_us(0, 4000);
  int changed = 0;
  for (int attempt = 0; attempt < 40; ++attempt) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Rewrites the progress with a different flag each time until it is killed.
      for (unsigned i = 0;; ++i) {
        InterestPoint& ip = run.ip(1 + static_cast<int>(i % kPoints));
        ip._contentDocument->_visited = !ip._contentDocument->_visited;
        run.save().Save();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string text = SaveText();
    std::string error;
    auto parsed = InterestPointsData::FromJson(text, &error);
    ASSERT_TRUE(parsed) << "attempt " << attempt << ": " << error << "\n" << text;
    ASSERT_EQ(parsed->_interestPoints.size(), static_cast<std::size_t>(kPoints));
    for (int i = 0; i < kPoints; ++i) EXPECT_EQ(parsed->_interestPoints[i]._id, i + 1);
    EXPECT_EQ(parsed->ToJson(), text);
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
