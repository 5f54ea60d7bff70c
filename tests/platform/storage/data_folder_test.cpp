#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "platform/backends/headless/headless_data_folder.h"
#include "platform/backends/posix/posix_data_folder.h"
#include "support/temp_folder.h"

namespace hv {
namespace {

using test::TempFolder;

// Both backends must keep the same contract, since tests run on one and the app on the other.
struct HeadlessBackend {
  std::unique_ptr<DataFolder> Make() { return std::make_unique<HeadlessDataFolder>("/data"); }
};
struct DesktopBackend {
  TempFolder temp;
  std::unique_ptr<DataFolder> Make() {
    return std::make_unique<PosixDataFolder>((temp.path() / "heritage-visit").string());
  }
};

template <class Backend>
class DataFolderContractTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order: the backend first, then the folder it makes,
  // then the root read from that folder. Reordering the fields would use one before it exists.
  // Destruction runs in reverse, so the folder goes before the backend and its temporary
  // directory.
  DataFolderContractTest() : folder_(backend_.Make()), root_(folder_->Path()) {}
  DataFolder& folder() { return *folder_; }
  // Joins as plain text without tidying, so a spelling such as "./sub/../save.txt" reaches the
  // backend unchanged.
  std::string At(const std::string& relative) { return root_ + "/" + relative; }

  Backend backend_;
  std::unique_ptr<DataFolder> folder_;
  std::string root_;
};

using Backends = ::testing::Types<HeadlessBackend, DesktopBackend>;
TYPED_TEST_SUITE(DataFolderContractTest, Backends);

TYPED_TEST(DataFolderContractTest, WritesReadsReplacesAndDeletesWholeFiles) {
  DataFolder& folder = this->folder();
  const std::string save = this->At("save.txt");
  EXPECT_NE(folder.Path().back(), '/');
  EXPECT_FALSE(folder.FileExists(save));

  Status first = folder.WriteText(save, "[{\"a\":1}]");
  ASSERT_TRUE(first) << first.error();
  EXPECT_TRUE(folder.FileExists(save));
  EXPECT_EQ(folder.ReadText(save), "[{\"a\":1}]");

  ASSERT_TRUE(folder.WriteText(save, "é\r\nline"));
  EXPECT_EQ(folder.ReadText(save), "é\r\nline");
  // The same file through a path spelled differently.
  EXPECT_EQ(folder.ReadText(this->At("./sub/../save.txt")), "é\r\nline");

  ASSERT_TRUE(folder.DeleteFile(save));
  EXPECT_FALSE(folder.FileExists(save));
  EXPECT_TRUE(folder.DeleteFile(save)) << "deleting an absent file is no error";
  std::string error;
  EXPECT_EQ(folder.ReadText(save, &error), std::nullopt);
  EXPECT_NE(error.find("save.txt"), std::string::npos) << error;
}

TYPED_TEST(DataFolderContractTest, DirectoriesAreCreatedWithParentsAndFilesNeedTheirFolder) {
  DataFolder& folder = this->folder();
  const std::string languages = this->At("Languages");
  const std::string french = this->At("Languages/french");

  Status missing = folder.WriteText(french, "k=v");
  EXPECT_FALSE(missing);
  EXPECT_FALSE(missing.error().empty());
  EXPECT_FALSE(folder.FileExists(french));

  EXPECT_FALSE(folder.DirectoryExists(languages));
  ASSERT_TRUE(folder.CreateDirectory(this->At("Languages/deep/er/")));
  EXPECT_TRUE(folder.DirectoryExists(languages));
  EXPECT_TRUE(folder.DirectoryExists(this->At("Languages/deep/er")));
  EXPECT_TRUE(folder.CreateDirectory(languages)) << "an existing directory is no error";
  EXPECT_TRUE(folder.DirectoryExists(folder.Path()));

  ASSERT_TRUE(folder.WriteText(french, "k=v"));
  EXPECT_EQ(folder.ReadText(french), "k=v");
  EXPECT_FALSE(folder.DirectoryExists(french));
  EXPECT_FALSE(folder.FileExists(languages));
  EXPECT_FALSE(folder.CreateDirectory(french + "/below")) << "a file is in the way";

  // A directory is neither overwritten nor deleted as a file.
  EXPECT_FALSE(folder.WriteText(languages, "text"));
  EXPECT_FALSE(folder.DeleteFile(languages));
  EXPECT_EQ(folder.ReadText(languages), std::nullopt);
  EXPECT_TRUE(folder.DirectoryExists(languages));
}

TYPED_TEST(DataFolderContractTest, PathsOutsideTheFolderAreRefused) {
  DataFolder& folder = this->folder();
  const std::string root = folder.Path();
  const std::string outside[] = {
      root + "/../escape.txt", root + "/Languages/../../escape.txt",
      root + "x/escape.txt",   "/tmp/escape.txt",
      "relative/escape.txt",   "",
  };
  for (const auto& path : outside) {
    Status write = folder.WriteText(path, "text");
    EXPECT_FALSE(write) << path;
    EXPECT_NE(write.error().find("not inside the data folder"), std::string::npos) << path;
    EXPECT_FALSE(folder.FileExists(path)) << path;
    EXPECT_FALSE(folder.CreateDirectory(path + "/dir")) << path;
    EXPECT_FALSE(folder.DeleteFile(path)) << path;
    std::string error;
    EXPECT_EQ(folder.ReadText(path, &error), std::nullopt) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
}

TEST(HeadlessDataFolderTest, AFolderThatCannotBeWrittenChangesNothing) {
  HeadlessDataFolder folder;
  ASSERT_TRUE(folder.CreateDirectory("/data/Languages"));
  ASSERT_TRUE(folder.WriteText("/data/save.txt", "old"));
  ASSERT_EQ(folder.WriteCount(), 1);

  folder.SetWritesFail(true);
  Status write = folder.WriteText("/data/save.txt", "new");
  EXPECT_FALSE(write);
  EXPECT_NE(write.error().find("cannot be written"), std::string::npos);
  EXPECT_FALSE(folder.DeleteFile("/data/save.txt"));
  EXPECT_FALSE(folder.CreateDirectory("/data/Other"));
  EXPECT_EQ(folder.ReadText("/data/save.txt"), "old");
  EXPECT_FALSE(folder.DirectoryExists("/data/Other"));
  EXPECT_EQ(folder.WriteCount(), 1);

  folder.SetWritesFail(false);
  EXPECT_TRUE(folder.WriteText("/data/save.txt", "new"));
  EXPECT_EQ(folder.Files().at("/data/save.txt"), "new");
}

TEST(PosixDataFolderTest, TheRootIsMadeOnTheFirstWrite) {
  TempFolder temp;
  const auto root = temp.path() / "share" / "heritage-visit";
  PosixDataFolder folder(root.string());
  EXPECT_EQ(folder.Path(), root.string());
  EXPECT_FALSE(std::filesystem::exists(root));

  ASSERT_TRUE(folder.WriteText(folder.Path() + "/save.txt", "{}"));
  EXPECT_EQ(TempFolder::Read(root / "save.txt"), "{}");
}

TEST(PosixDataFolderTest, ARootGivenWithASlashOrRelativeIsNormalised) {
  TempFolder temp;
  PosixDataFolder slash((temp.path() / "data/").string());
  EXPECT_EQ(slash.Path(), (temp.path() / "data").string());

  PosixDataFolder relative("some/dir");
  EXPECT_EQ(relative.Path(), (std::filesystem::current_path() / "some/dir").string());
}

// Sets environment variables for a scope and restores them.
class ScopedEnv {
 public:
  // The name is kept as a pointer, so it must outlive the object; the callers pass literals. The
  // old value is copied because setenv may invalidate what getenv returned.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    // Null removes the variable, while "" sets it to an empty value. The cases below need both.
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PosixDataFolderTest, DefaultRootFollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/home/v", "/xdg/data/heritage-visit"},
      {nullptr, "/home/v", "/home/v/.local/share/heritage-visit"},
      {"", "/home/v", "/home/v/.local/share/heritage-visit"},
      {"relative/xdg", "/home/v", "/home/v/.local/share/heritage-visit"},
  };
  for (const auto& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(PosixDataFolder::DefaultRoot(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

}  // namespace
}  // namespace hv
