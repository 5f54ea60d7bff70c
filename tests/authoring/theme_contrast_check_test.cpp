#include "authoring/bundle/theme_contrast_check.h"

#include <gtest/gtest.h>

#include <string>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"
#include "platform/core/color.h"

namespace hv {
namespace {

using test::Describe;
using test::SmallBundle;
using test::TemporaryFolder;

TEST(ThemeContrastCheckTest, RatiosFollowTheRelativeLuminanceOfBothColours) {
  struct Case {
    Color a, b;
    double ratio;
  };
  const Case cases[] = {
      {Color::Black(), Color::White(), 21.0},
      {Color::White(), Color::Black(), 21.0},  // either order
      {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, 1.0},
      {{0.4627f, 0.4627f, 0.4627f, 1}, Color::White(), 4.54},  // #767676, the grey at the limit
      {{0, 0, 1, 1}, Color::White(), 8.59},  // blue weighs little in the luminance
      {{0, 1, 0, 1}, Color::White(), 1.37},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ThemeContrastCheck::Ratio(c.a, c.b), c.ratio, 0.01);
  }
}

TEST(ThemeContrastCheckTest, WarnsOfEachTextColourUnderTheLeastRatioNamingBothColours) {
  SmallBundle bundle;
  // Black labels on dark grey buttons and a pale header title; the panel's text stays
  // black, and a translucent header is laid over the panel before it is measured.
  bundle.visit()["theme"] = {{"colours",
                              {{"text", "#000000"},
                               {"button", "#505050"},
                               {"header", "#5C291F80"},
                               {"header_text", "#F0E0D0"}}}};
  TemporaryFolder folder;
  bundle.WriteTo(folder);
  DirectoryBundleFiles files(folder.path());
  const LoadedBundle loaded = BundleLoader::Load(files);
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.problems);
  EXPECT_TRUE(BundleChecker::Check(files, loaded).empty());
  const BundleProblems warnings = BundleChecker::Warnings(files, loaded);
  ASSERT_EQ(warnings.size(), 2u) << Describe(warnings);
  EXPECT_EQ(warnings[0].file, "visit.json");
  EXPECT_EQ(warnings[0].path, "theme.colours.header_text");
  EXPECT_TRUE(warnings[0].message.starts_with(
      "the text colour #F0E0D0 on theme.colours.header #5C291F80 has a contrast of "))
      << warnings[0].message;
  EXPECT_EQ(warnings[1].path, "theme.colours.text");
  EXPECT_EQ(warnings[1].message,
            "the text colour #000000 on theme.colours.button #505050 has a contrast of 2.60:1, "
            "under the 4.5:1 that text needs to be read easily (the labels of buttons, toggles "
            "and answers)");
}

TEST(ThemeContrastCheckTest, TheStandardThemeReadsWell) {
  EXPECT_TRUE(ThemeContrastCheck::Warnings(VisitBundle{}).empty())
      << Describe(ThemeContrastCheck::Warnings(VisitBundle{}));
}

}  // namespace
}  // namespace hv
