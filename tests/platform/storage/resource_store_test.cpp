/*
 * Checks how resource stores turn a path without extension into text, once from a directory and
 * once from memory. The directory tests lay out real files first and then load through the store,
 * covering the order of extensions and the paths it must refuse. The memory test adds texts
 * directly and expects the same way of addressing them.
 */
#include "platform/storage/resource_store.h"

#include <gtest/gtest.h>

#include "platform/storage/directory_resource_store.h"
#include "platform/storage/memory_resource_store.h"
#include "support/temp_folder.h"

namespace hv {
namespace {

using test::TempFolder;

TEST(DirectoryResourceStoreTest, FindsAPathByTxtThenJsonThenNoExtension) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "Languages");
  TempFolder::Put(temp / "Languages/french.txt", "title=Bonjour\r\n");
  // French exists as both .txt and .json with different contents, so the result shows which one
  // wins. English and german each leave one later step of the search to succeed.
  TempFolder::Put(temp / "Languages/french.json", "{}");
  TempFolder::Put(temp / "Languages/english.json", "[]");
  TempFolder::Put(temp / "Languages/german", "raw");
  // A directory whose name fits the first extension tried, which must not be taken for a file.
  std::filesystem::create_directories(temp / "Languages/folder.txt");
  DirectoryResourceStore store(temp.path());

  EXPECT_EQ(store.Load("Languages/french"), "title=Bonjour\r\n");
  EXPECT_EQ(store.Load("Languages/english"), "[]");
  EXPECT_EQ(store.Load("Languages/german"), "raw");
  EXPECT_EQ(store.Load("Languages/french.txt"), std::nullopt) << "tries french.txt.txt ...";
  EXPECT_EQ(store.Load("Languages/spanish"), std::nullopt);
  EXPECT_EQ(store.Load("Languages/folder"), std::nullopt) << "a directory is no resource";
}

TEST(DirectoryResourceStoreTest, PathsThatCouldLeaveTheDirectoryFindNothing) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "res");
  TempFolder::Put(temp / "secret.txt", "outside");
  TempFolder::Put(temp / "res/inside.txt", "inside");
  DirectoryResourceStore store(temp / "res");

  // The second path dips into "a" before climbing out, and the third is absolute. The last holds a
  // zero byte after "inside": cut off there, as a C string would be, it would find inside.txt.
  const std::string refused[] = {
      "../secret", "a/../../secret", (temp / "secret").string(),
      "",          "..\\secret",     std::string("inside\0x", 8),
  };
  for (const auto& path : refused) EXPECT_EQ(store.Load(path), std::nullopt) << path;
  // Dots as such aren't refused; this path stays inside the directory.
  EXPECT_EQ(store.Load("./inside"), "inside");
}

TEST(MemoryResourceStoreTest, FindsTextsAddedWithOrWithoutTheirExtension) {
  MemoryResourceStore store;
  // The extension is dropped when a text is added, so asking for "french.txt" later finds nothing.
  store.Add("Languages/french.txt", "a=b");
  store.Add("Languages/english", "c=d");

  EXPECT_EQ(store.Load("Languages/french"), "a=b");
  EXPECT_EQ(store.Load("Languages/english"), "c=d");
  EXPECT_EQ(store.Load("Languages/german"), std::nullopt);
  EXPECT_EQ(store.Load("Languages/french.txt"), std::nullopt) << "addressed without extension";
  store.Remove("Languages/english");
  EXPECT_EQ(store.Load("Languages/english"), std::nullopt);
}

}  // namespace
}  // namespace hv
