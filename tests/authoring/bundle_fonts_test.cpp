#include "authoring/bundle/bundle_fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"
#include "authoring/visit_app_fixture.h"
#include "platform/render/font_file_check.h"
#include "platform/render/font_stack.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/text_layout.h"

namespace hv {
namespace {

using nlohmann::json;
using test::Describe;
using test::SmallBundle;
using test::TemporaryFolder;

// 城堡古塔, cut from a Debian font (tests/platform/render/castle_letters.md).
std::string CastleLetters() {
  return test::TempFolder::Read(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                "platform/render/castle_letters.ttf");
}

// The small bundle with its first point named `name` in English.
SmallBundle Named(const std::string& name) {
  SmallBundle bundle;
  bundle.english().replace(bundle.english().find("p1_name=text"), 12, "p1_name=" + name);
  return bundle;
}

struct Checked {
  BundleProblems problems;
  BundleProblems warnings;
};

Checked Check(const SmallBundle& bundle) {
  TemporaryFolder folder;
  bundle.WriteTo(folder);
  DirectoryBundleFiles files(folder.path());
  const LoadedBundle loaded = BundleLoader::Load(files);
  return {BundleChecker::Check(files, loaded), BundleChecker::Warnings(files, loaded)};
}

TEST(BundleFontsTest, EachListedFontMustBeAReadableFaceOfTheBundle) {
  struct Case {
    const char* what;
    json fonts;
    std::string bytes;    // written at "fonts/castle.ttf", unless empty
    std::string problem;  // the whole line; empty for none
  };
  const Case cases[] = {
      {"a real font", {"fonts/castle.ttf"}, CastleLetters(), ""},
      {"no list", "fonts/castle.ttf", CastleLetters(),
       "visit.json: theme.fonts: must be an array, not a string"},
      {"not a path",
       {7},
       "",
       "visit.json: theme.fonts[0]: must be a font file path (a string), not a number"},
      {"a path out of the bundle",
       {"../castle.ttf"},
       "",
       "visit.json: theme.fonts[0]: \"../castle.ttf\" is not a path inside the bundle (relative, "
       "\"/\" between folders, no \"..\")"},
      {"a missing file, after a good one",
       {"fonts/castle.ttf", "fonts/greek.ttf"},
       CastleLetters(),
       "visit.json: theme.fonts[1]: \"fonts/greek.ttf\" is not a file of the bundle"},
      {"a picture",
       {"fonts/castle.ttf"},
       SmallBundle::Png(4, 4),
       "visit.json: theme.fonts[0]: \"fonts/castle.ttf\" is not a TrueType or OpenType font"},
      {"a damaged font",
       {"fonts/castle.ttf"},
       CastleLetters().substr(0, 900),
       "visit.json: theme.fonts[0]: \"fonts/castle.ttf\" is damaged: a table runs past the end of "
       "the file"},
      {"too large",
       {"fonts/castle.ttf"},
       std::string(FontFileCheck::kMaxBytes + 1, '\0'),
       "visit.json: theme.fonts[0]: \"fonts/castle.ttf\" is larger than 16 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallBundle bundle;
    bundle.visit()["theme"]["fonts"] = c.fonts;
    if (!c.bytes.empty()) bundle.AddFile("fonts/castle.ttf", c.bytes);
    const BundleProblems problems = Check(bundle).problems;
    if (c.problem.empty()) {
      EXPECT_TRUE(problems.empty()) << Describe(problems);
    } else {
      ASSERT_EQ(problems.size(), 1u) << Describe(problems);
      EXPECT_EQ(problems[0].ToString(), c.problem);
    }
  }
}

TEST(BundleFontsTest, ACheckCountsTheLettersOfTheBundlesFontsAsDrawn) {
  {
    SmallBundle bundle = Named("Château 城堡");
    const Checked alone = Check(bundle);
    ASSERT_EQ(alone.warnings.size(), 1u) << Describe(alone.warnings);
    EXPECT_TRUE(alone.warnings[0].message.ends_with("\"城\" (U+57CE), \"堡\" (U+5821)"));
    bundle.visit()["theme"]["fonts"] = {"fonts/castle.ttf"};
    bundle.AddFile("fonts/castle.ttf", CastleLetters());
    const Checked with_font = Check(bundle);
    EXPECT_TRUE(with_font.problems.empty()) << Describe(with_font.problems);
    EXPECT_TRUE(with_font.warnings.empty()) << Describe(with_font.warnings);
  }
  // A letter neither has is still named, and only it.
  SmallBundle bundle = Named("城堡一");
  bundle.visit()["theme"]["fonts"] = {"fonts/castle.ttf"};
  bundle.AddFile("fonts/castle.ttf", CastleLetters());
  const Checked checked = Check(bundle);
  ASSERT_EQ(checked.warnings.size(), 1u) << Describe(checked.warnings);
  EXPECT_EQ(checked.warnings[0].ToString(),
            "resources/Languages/english.txt: the text of the key \"p1_name\" has a letter that "
            "no font draws (neither the app's nor one of theme.fonts), shown as empty boxes: "
            "\"一\" (U+4E00)");
}

class BundleFontsRunTest : public test::VisitAppTest {};

TEST_F(BundleFontsRunTest, ARunMeasuresAndDrawsWithTheBundlesFonts) {
  bundle().visit()["theme"]["fonts"] = {"fonts/castle.ttf"};
  bundle().AddFile("fonts/castle.ttf", CastleLetters());
  std::string& french = bundle().french();
  const std::size_t name = french.find("p1_name=");
  french.replace(name, french.find('\n', name) - name, "p1_name=城堡");
  Start();
  const FontStack& fonts = *FontStack::Current();
  ASSERT_EQ(fonts.faces().size(), 2u);
  const Font& castle = *fonts.faces()[0];
  ASSERT_TRUE(castle.HasGlyph(U'\u57CE'));
  WaitForSplash();
  Tap("Main:Map/Point 1");
  const hv::Text* title = Find("Header:Header/Bar/Title")->GetComponent<hv::Text>();
  ASSERT_EQ(title->text(), "1. 城堡");
  // The title's letters are the bundle's: its width is theirs, not the built-in boxes'.
  const auto size = static_cast<float>(title->shown_font_size());
  const TextLayout shown = TextLayout::Make(title->text(), size, 0);
  ASSERT_EQ(shown.glyphs().size(), 5u);
  EXPECT_FLOAT_EQ(shown.width() - shown.glyphs()[3].x,
                  castle.Advance(U'\u57CE', 0, size) + castle.Advance(U'\u5821', 0, size));
  const FontStack built_in_only;
  EXPECT_NE(title->preferred_width(),
            TextLayout::Make(title->text(), size, 0, &built_in_only).width());
}

}  // namespace
}  // namespace hv
