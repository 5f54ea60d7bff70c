#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace hv {
namespace {

using test::TempFolder;

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order, so the names are sorted to be comparable.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFileTest, CreatesThenReplacesWholeContentLeavingOnlyTheTarget) {
  TempFolder folder;
  const auto target = folder / "save.txt";

  ASSERT_TRUE(AtomicFile::Write(target, "first version, rather long")) << target;
  EXPECT_EQ(TempFolder::Read(target), "first version, rather long");

  ASSERT_TRUE(AtomicFile::Write(target, "short"));
  EXPECT_EQ(TempFolder::Read(target), "short");

  ASSERT_TRUE(AtomicFile::Write(target, ""));
  EXPECT_EQ(TempFolder::Read(target), "");
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"save.txt"});
}

TEST(AtomicFileTest, KeepsBinaryBytesAndThePermissionsOfTheFileItReplaces) {
  TempFolder folder;
  const auto target = folder / "selfie.jpg";
  TempFolder::Put(target, "old");
  ::chmod(target.c_str(), 0600);

  // The explicit length of 6 is needed because the third byte is zero; without it the string would
  // end after two bytes.
  const std::string bytes("\xff\xd8\0\r\n\x80", 6);
  ASSERT_TRUE(AtomicFile::Write(target, bytes));

  EXPECT_EQ(TempFolder::Read(target), bytes);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions. A replacement created with
  // default permissions would typically be readable by others, so 0600 has to be carried over.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(AtomicFileTest, FailuresAreReportedAndLeaveTheOldFileAndNoTemporary) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "dir");
  TempFolder::Put(folder / "plain", "a file, not a folder");

  struct Case {
    std::filesystem::path target;
    std::string message_part;
  };
  const std::vector<Case> cases = {
      {folder / "missing" / "save.txt", "No such file or directory"},
      {folder / "plain" / "save.txt", "Not a directory"},
      {folder / "dir", "Is a directory"},
  };
  for (const auto& c : cases) {
    Status result = AtomicFile::Write(c.target, "text");
    EXPECT_FALSE(result) << c.target;
    EXPECT_NE(result.error().find(c.target.string()), std::string::npos) << result.error();
    EXPECT_NE(result.error().find(c.message_part), std::string::npos) << result.error();
  }
  EXPECT_EQ(TempFolder::Read(folder / "plain"), "a file, not a folder");
  EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"dir", "plain"}));
  EXPECT_TRUE(std::filesystem::is_empty(folder / "dir"));
}

TEST(AtomicFileTest, RecognisesOnlyItsOwnTemporaryNames) {
  struct Case {
    const char* name;
    bool temporary;
  };
  // A temporary is a dot, the target's name, ".tmp." and exactly two runs of digits parted by a
  // dot. The false cases each break one part of that, such as a missing second number or a letter
  // within the first.
  const Case cases[] = {
      {".save.txt.tmp.123.0", true},
      {".save.txt.tmp.9.41", true},
      {"save.txt", false},
      {".save.txt", false},
      {".save.txt.tmp.", false},
      {".save.txt.tmp.123", false},
      {".save.txt.tmp.123.", false},
      {".save.txt.tmp.12a.0", false},
      {".other.txt.tmp.123.0", false},
      {".save.txt.tmp.1.2.3", false},
      {"x.save.txt.tmp.123.0", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AtomicFile::IsTemporaryName(c.name, "save.txt"), c.temporary) << c.name;
  }
}

// A pid that cannot belong to a running process: a child that has been reaped.
pid_t DeadPid() {
  pid_t child = ::fork();
  // Leaves with _exit so that the child does not run the test program's exit handlers or flush its
  // copied output buffers.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(AtomicFileTest, AWriteRemovesTemporariesOfDeadWritersOnly) {
  TempFolder folder;
  const auto target = folder / "save.txt";
  const std::string dead = ".save.txt.tmp." + std::to_string(DeadPid()) + ".0";
  // The parent process started this one and is still running, so its pid stands for a writer at
  // work.
  const std::string live = ".save.txt.tmp." + std::to_string(::getppid()) + ".0";
  const std::string other_target = ".other.tmp." + std::to_string(DeadPid()) + ".0";
  for (const auto& name : {dead, live, other_target}) TempFolder::Put(folder / name, "torn");

  ASSERT_TRUE(AtomicFile::Write(target, "new"));

  auto expected = std::vector<std::string>{live, other_target, "save.txt"};
  // The order of the names depends on the pids, so it is worked out here and not written down.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(folder.path()), expected);
}

// Kills a writer at random moments; the target must always be one whole version.
TEST(AtomicFileTest, AKilledWriterLeavesTheOldOrTheNewContentNeverATornOne) {
  TempFolder folder;
  const auto target = folder / "save.txt";
  // Different sizes and bytes, so a torn or truncated file matches neither.
  const std::string a(96 * 1024, 'a');
  const std::string b(160 * 1024, 'b');
  ASSERT_TRUE(AtomicFile::Write(target, a));

  // The fixed seed repeats the same delays on each run, though where a kill lands in a write still
  // depends on timing.
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delay_us(0, 3000);
  int seen_b = 0;
  for (int kill = 0; kill < 50; ++kill) {
    // The writer says when its first write is done, so that every kill lands on a writer that
    // has replaced the file at least once, however slow a loaded machine makes writes.
    int first_write[2];
    ASSERT_EQ(::pipe(first_write), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(first_write[0]);
      // The child never leaves this loop except by _exit or the kill, so it cannot run on into the
      // rest of the test. Even rounds write b and odd rounds write a, so the first write already
      // changes the file.
      for (unsigned long i = 0;; ++i) {
        if (!AtomicFile::Write(target, (i % 2) ? a : b)) ::_exit(2);
        if (i == 0 && ::write(first_write[1], "w", 1) != 1) ::_exit(3);
      }
    }
    ::close(first_write[1]);
    char done = 0;
    // Blocks until the first write is done. The parent has closed its own writing end, so a child
    // that dies early makes this read return 0 instead of waiting forever.
    ASSERT_EQ(::read(first_write[0], &done, 1), 1);
    ::close(first_write[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting ensures that the writer is gone before the file is read, and reaps it so that its
    // pid counts as dead for the cleanup at the end.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Exit codes 2 and 3 mean a failed write or a failed signal to the parent; either would end
    // the child without the kill and fail here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    const std::string content = TempFolder::Read(target);
    ASSERT_TRUE(content == a || content == b)
        << "after kill " << kill << " the file has " << content.size() << " bytes";
    seen_b += content == b;
  }
  // The writers did replace the file, so the check above covered real rewrites.
  EXPECT_GT(seen_b, 0);

  // Killed writers left temporaries; the next write clears them.
  ASSERT_TRUE(AtomicFile::Write(target, "final"));
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"save.txt"});
  EXPECT_EQ(TempFolder::Read(target), "final");
}

}  // namespace
}  // namespace hv
