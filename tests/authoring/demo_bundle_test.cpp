#include "authoring/bundle/demo_bundle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/bundle_resource_store.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle/game_kinds.h"
#include "authoring/bundle_fixture.h"
#include "localisation/language_file_parser.h"

namespace hv {
namespace {

using test::Describe;

TEST(DemoBundleTest, TheBuiltInDemoPassesTheCheck) {
  LoadedBundle loaded = BundleLoader::Load(DemoBundleFiles());
  BundleProblems problems = BundleChecker::Check(DemoBundleFiles(), loaded);
  EXPECT_TRUE(problems.empty()) << Describe(problems);
  EXPECT_GE(loaded.bundle.interest_points.size(), 5u);
  for (const BundleInterestPoint& point : loaded.bundle.interest_points) {
    // Game and panorama must exist before the lines below dereference them; the ASSERT ends the
    // test at the first point that lacks one.
    ASSERT_TRUE(point.game && point.panorama) << point.number;
    EXPECT_NE(GameKinds::Find(point.game->kind), nullptr) << point.game->scene;
    EXPECT_FALSE(point.panorama->hotspots.empty()) << point.game->scene;
  }
}

TEST(DemoBundleTest, TheBuiltInFilesAreTheDemoFolderByteForByte) {
  // This file sits in tests/authoring/ of the source tree.
  const std::filesystem::path folder =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "demo";
  std::set<std::string> on_disk;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // generic_string() separates with forward slashes on every platform, so the names do not
    // depend on where the test runs. Hidden files are then dropped: .x at the top by its first
    // character, sounds/.x by the /. inside.
    const std::string relative = std::filesystem::relative(entry.path(), folder).generic_string();
    // Editor leftovers are not embedded.
    if (entry.is_regular_file() && !relative.starts_with('.') &&
        relative.find("/.") == std::string::npos) {
      on_disk.insert(relative);
    }
  }
  std::set<std::string> embedded;
  DirectoryBundleFiles disk(folder);
  for (const EmbeddedFile& file : EmbeddedDemoFiles()) {
    embedded.insert(std::string(file.path));
    EXPECT_EQ(disk.Read(file.path), std::string(file.bytes)) << file.path;
  }
  // Comparing the sets catches both directions: a file added to the folder but not embedded, and
  // one embedded but gone from the folder.
  EXPECT_EQ(embedded, on_disk);
}

TEST(DemoBundleTest, ItsLanguageFilesAreTheBuiltInResources) {
  BundleResourceStore resources(DemoBundleFiles());
  std::optional<std::string> french = resources.Load("Languages/french");
  ASSERT_TRUE(french.has_value());
  EXPECT_NE(french->find("header_map=Plan de la ville"), std::string::npos);
  EXPECT_FALSE(resources.Load("Languages/german").has_value());
  // A name that steps upwards gives nothing, just as an unknown language does.
  EXPECT_FALSE(resources.Load("../visit").has_value());
}

TEST(DemoBundleTest, TheDemoTextsAreRealInBothLanguages) {
  // A text copied from one language into the other, or left as its key, is a placeholder.
  LoadedBundle loaded = BundleLoader::Load(DemoBundleFiles());
  const std::string french_path = BundleChecker::LanguageFilePath(loaded.bundle, "french");
  const std::string english_path = BundleChecker::LanguageFilePath(loaded.bundle, "english");
  auto french = LanguageFileParser::Parse(*DemoBundleFiles().Read(french_path),
                                          LanguageFileParser::LineEnds::kCrLfOrLf);
  auto english = LanguageFileParser::Parse(*DemoBundleFiles().Read(english_path),
                                           LanguageFileParser::LineEnds::kCrLfOrLf);
  // Words spelt alike in both languages.
  const std::set<std::string> same = {"header_title",    "header_intro",       "header_document",
                                      "ip_button_intro", "ip_button_document", "settings_french",
                                      "settings_english"};
  for (const BundleChecker::Use& use : BundleChecker::TextKeys(loaded.bundle)) {
    const std::string_view fr = french.texts.at(use.value);
    const std::string_view en = english.texts.at(use.value);
    EXPECT_NE(fr, use.value);
    EXPECT_NE(en, use.value);
    // The listed keys are excused from this comparison alone; their texts must still differ from
    // the key in both languages.
    if (!same.contains(use.value)) {
      EXPECT_NE(fr, en) << use.value;
    }
  }
}

}  // namespace
}  // namespace hv
