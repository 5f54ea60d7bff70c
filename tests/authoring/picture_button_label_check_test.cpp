#include "authoring/bundle/picture_button_label_check.h"

#include <gtest/gtest.h>

#include <string>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"

namespace hv {
namespace {

using test::Describe;
using test::SmallBundle;
using test::TemporaryFolder;

// The English line of `key` made `line` (empty: taken out).
BundleProblems WarningsWithEnglishLine(const std::string& key, const std::string& line) {
  SmallBundle bundle;
  std::string& english = bundle.english();
  const std::size_t at = english.find("\n" + key + "=");
  EXPECT_NE(at, std::string::npos) << key;
  const std::size_t end = english.find('\n', at + 1);
  english.replace(at + 1, end - at, line.empty() ? "" : line + "\n");
  TemporaryFolder folder;
  bundle.WriteTo(folder);
  DirectoryBundleFiles files(folder.path());
  const LoadedBundle loaded = BundleLoader::Load(files);
  EXPECT_TRUE(loaded.ok()) << Describe(loaded.problems);
  return PictureButtonLabelCheck::Warnings(files, loaded.bundle);
}

TEST(PictureButtonLabelCheckTest, WarnsWhereAPictureButtonIsLeftWithNoNameToRead) {
  struct Case {
    const char* what;
    std::string key, line;
    std::string message;  // the warning's start; empty when there is none
  };
  const Case cases[] = {
      {"the back arrow's text emptied", "header_back", "header_back=",
       "the text of the key \"header_back\" is empty: the header's back button shows only an "
       "arrow, and a screen reader has no name to read for it"},
      {"only spaces are no name either", "header_list",
       "header_list=   ", "the text of the key \"header_list\" is empty: the header's list button"},
      {"the settings cog", "header_settings", "header_settings=",
       "the text of the key \"header_settings\" is empty: the header's settings button"},
      {"a map point's name", "p1_name", "p1_name=",
       "the text of the key \"p1_name\" is empty: the map's button of interest point 1 shows "
       "only its number, and a screen reader reads \"1\" with no name"},
      {"a key left out: the app's own text is read", "header_back", "", ""},
      {"a name given", "header_back", "header_back=Back", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BundleProblems warnings = WarningsWithEnglishLine(c.key, c.line);
    if (c.message.empty()) {
      EXPECT_TRUE(warnings.empty()) << Describe(warnings);
      continue;
    }
    ASSERT_EQ(warnings.size(), 1u) << Describe(warnings);
    EXPECT_EQ(warnings[0].file, "resources/Languages/english.txt");
    EXPECT_TRUE(warnings[0].message.starts_with(c.message)) << warnings[0].message;
  }
}

// `visit check` runs it with the other warnings.
TEST(PictureButtonLabelCheckTest, IsAmongTheBundleCheckersWarnings) {
  SmallBundle bundle;
  std::string& french = bundle.french();
  const std::string line = "header_back=texte header_back\n";
  ASSERT_NE(french.find(line), std::string::npos);
  french.replace(french.find(line), line.size(), "header_back=\n");
  TemporaryFolder folder;
  bundle.WriteTo(folder);
  DirectoryBundleFiles files(folder.path());
  const BundleProblems warnings = BundleChecker::Warnings(files, BundleLoader::Load(files));
  bool found = false;
  for (const BundleProblem& w : warnings) {
    found = found || (w.file == "resources/Languages/french.txt" &&
                      w.message.starts_with("the text of the key \"header_back\" is empty"));
  }
  EXPECT_TRUE(found) << Describe(warnings);
}

}  // namespace
}  // namespace hv
