#include <gtest/gtest.h>

#include <string>

#include "authoring/bundle_fixture.h"
#include "e2e/in_process_run.h"

namespace hv::test {
namespace {

// A heritage team edits a language file of its bundle without raising its version: a plain run
// keeps the copy an earlier run downloaded, a preview (visit play --watch) shows the edit.
TEST(PreviewTest, InAPreviewTheBundlesOwnLanguageFilesWinOverEarlierDownloads) {
  TemporaryFolder bundle_folder, data;
  SmallBundle bundle;
  bundle.WriteTo(bundle_folder);
  auto title = [&](bool preview) {
    RunOptions options;
    options.bundle = bundle_folder.path().string();
    options.data = data.path().string();
    options.system_language = "English";
    options.preview = preview;
    InProcessRun run(options);
    EXPECT_TRUE(run.started()) << run.Transcript();
    run.Settle();
    return run.State()["title"].get<std::string>();
  };
  EXPECT_EQ(title(false), "text header_title") << "the first run downloads the bundle's files";

  std::string english = bundle.english();
  const std::string old_line = "header_title=text header_title\n";
  const std::size_t at = english.find(old_line);
  ASSERT_NE(at, std::string::npos);
  english.replace(at, old_line.size(), "header_title=Edited title\n");
  bundle_folder.Write("resources/Languages/english.txt", english);

  EXPECT_EQ(title(false), "text header_title") << "the stored copy, at the same version, stays";
  EXPECT_EQ(title(true), "Edited title");
  // The preview leaves the data folder as a run of the edited bundle would.
  EXPECT_EQ(title(false), "Edited title");
}

}  // namespace
}  // namespace hv::test
