#include "authoring/bundle/font_coverage_check.h"

#include <gtest/gtest.h>

#include <string>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"
#include "platform/render/font_stack.h"

namespace hv {
namespace {

using test::Describe;
using test::SmallBundle;
using test::TemporaryFolder;

// The interest point's name, in English, as the author wrote it.
BundleProblems WarningsForName(const std::string& name) {
  SmallBundle bundle;
  bundle.english().replace(bundle.english().find("p1_name=text"), 12, "p1_name=" + name);
  TemporaryFolder folder;
  bundle.WriteTo(folder);
  DirectoryBundleFiles files(folder.path());
  return FontCoverageCheck::Warnings(files, BundleLoader::Load(files).bundle, FontStack());
}

TEST(FontCoverageCheckTest, NamesTheKeyAndTheLettersTheFontCannotDraw) {
  struct Case {
    const char* what;
    std::string name;
    std::string letters;  // the end of the message; empty when nothing is missing
  };
  const Case cases[] = {
      {"Latin with accents, Greek, Cyrillic, typographic marks",
       "Église Saint-Étienne — «Ωμέγα» Жёлтый… 1 €", ""},
      {"an escaped line break and a tab", "Le puits\\nde la\tcour", ""},
      {"CJK, each letter once, in order", "城堡 城", "\"城\" (U+57CE), \"堡\" (U+5821)"},
      {"an unassigned code point", "x\u0378y", "\"\u0378\" (U+0378)"},
      {"a private use letter", "\uE000", "\"\uE000\" (U+E000)"},
      {"a control character, by its number alone", "bell\x07", "U+0007"},
      {"beyond eight letters, a count", "一二三四五六七八九十", "\"八\" (U+516B) and 2 more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BundleProblems warnings = WarningsForName(c.name);
    if (c.letters.empty()) {
      EXPECT_TRUE(warnings.empty()) << Describe(warnings);
      continue;
    }
    ASSERT_EQ(warnings.size(), 1u) << Describe(warnings);
    EXPECT_EQ(warnings[0].file, "resources/Languages/english.txt");
    const std::string& message = warnings[0].message;
    EXPECT_TRUE(message.starts_with("the text of the key \"p1_name\" has ")) << message;
    EXPECT_NE(message.find("that no font draws (neither the app's nor one of theme.fonts), shown "
                           "as empty boxes: "),
              std::string::npos)
        << message;
    EXPECT_TRUE(message.ends_with(c.letters)) << message;
  }
}

TEST(FontCoverageCheckTest, IsAWarningOfTheCheckForShownKeysOnly) {
  SmallBundle bundle;
  bundle.french().replace(bundle.french().find("p1_intro=texte"), 14, "p1_intro=城");
  // Not shown anywhere: reported as unused, and its letters do not matter.
  bundle.french() += "p1_unused=堡\n";
  TemporaryFolder folder;
  bundle.WriteTo(folder);
  DirectoryBundleFiles files(folder.path());
  const LoadedBundle loaded = BundleLoader::Load(files);
  EXPECT_TRUE(BundleChecker::Check(files, loaded).empty());
  const BundleProblems warnings = BundleChecker::Warnings(files, loaded);
  ASSERT_EQ(warnings.size(), 2u) << Describe(warnings);
  EXPECT_NE(warnings[0].message.find("\"p1_unused\", which no screen shows"), std::string::npos)
      << Describe(warnings);
  EXPECT_EQ(warnings[1].ToString(),
            "resources/Languages/french.txt: the text of the key \"p1_intro\" has a letter that "
            "no font draws (neither the app's nor one of theme.fonts), shown as empty boxes: "
            "\"城\" (U+57CE)");
}

}  // namespace
}  // namespace hv
