// The word search's list of words as a visitor sees it during play.
#include <gtest/gtest.h>

#include <string>

#include "e2e/in_process_run.h"
#include "support/temp_folder.h"

namespace hv::test {
namespace {

TEST(WordSearchListTest, ListsEveryWordToFindCrossesOutAFoundOneAndOffersNoRetryDuringPlay) {
  TempFolder data;
  RunOptions options;
  options.data = data.path().string();
  InProcessRun run(options);
  ASSERT_TRUE(run.started()) << run.Transcript();
  run.Settle();
  run.Do("tap \"11\"\nframes 2\ntap \"Game\"\nframes 2\ntap \"Start\"\nframes 2\n");
  const std::string screen = "Weavers Words:Weavers Words/Screen/";
  const char* words[] = {"LAINE", "SOIE", "FIL", "ÉTOFFE", "MÉTIER"};
  for (int i = 1; i <= 5; ++i) {
    const std::string line = run.ShownLine(screen + "Words/To find " + std::to_string(i));
    EXPECT_NE(line.find(std::string("\"") + words[i - 1] + "\""), std::string::npos)
        << "listed before it is found: " << line;
    EXPECT_EQ(run.ShownLine(screen + "Words/Word " + std::to_string(i)), "");
  }
  EXPECT_EQ(run.ShownLine(screen + "Restart"), "") << "no retry while the game runs";

  run.Do("drag '" + screen + "Grid/Letter 1-1' '" + screen + "Grid/Letter 1-5'\n");
  EXPECT_NE(run.ShownLine(screen + "Words/Word 1").find("\"LAINE\""), std::string::npos);
  EXPECT_NE(run.ShownLine(screen + "Words/Word 1/Strike"), "") << "crossed out once found";
  EXPECT_EQ(run.ShownLine(screen + "Words/Word 2"), "") << "the others still to find";
}

}  // namespace
}  // namespace hv::test
