#include "authoring/bundle/app_text_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "authoring/bundle/app_text_key_uses.h"
#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"
#include "localisation/built_in_texts.h"

namespace hv {
namespace {

using Languages = LanguageManager::Languages;
using test::SmallBundle;
using test::TemporaryFolder;

// The app's own keys of its first release, as its bundle docs listed them: visits written then
// define these and no other.
const std::set<std::string_view> kFirstReleaseKeys = {
    "header_title",      "header_map",       "header_settings",
    "header_intro",      "header_document",  "header_view",
    "header_game",       "ip_button_intro",  "ip_button_document",
    "ip_button_view",    "ip_button_game",   "list_title",
    "settings_language", "settings_french",  "settings_english",
    "settings_display",  "settings_quality", "settings_performance",
    "settings_progress", "settings_delete",  "settings_close",
    "delete_question",   "delete_confirm",   "delete_cancel",
    "loading_text",      "view_hint",        "view_close",
    "game_start",        "game_retry",       "quiz_validate",
    "games_panel_map",   "games_panel_final"};

// A key added to a screen without texts of the app's own would make every older visit fail the
// check: only the first release's keys may be required.
TEST(AppTextKeysTest, OnlyTheFirstReleasesKeysAreRequiredAndEveryLaterOneHasTextsOfItsOwn) {
  std::set<std::string_view> required;
  for (std::string_view key : AppTextKeys::All()) {
    if (!AppTextKeys::IsOptional(key)) {
      required.insert(key);
      continue;
    }
    EXPECT_FALSE(BuiltInTexts::Of(key, Languages::french).value_or("").empty()) << key;
    EXPECT_FALSE(BuiltInTexts::Of(key, Languages::english).value_or("").empty()) << key;
  }
  EXPECT_EQ(required, kFirstReleaseKeys);
  // And the app's own texts are for keys that its screens show.
  const std::set<std::string_view> all(AppTextKeys::All().begin(), AppTextKeys::All().end());
  for (const BuiltInTexts::Entry& entry : BuiltInTexts::All()) {
    EXPECT_TRUE(all.contains(entry.key)) << entry.key;
    EXPECT_FALSE(kFirstReleaseKeys.contains(entry.key)) << entry.key;
  }
}

// A language file without a later key passes with a warning that names it and says what shows;
// without a key of the first release it is refused as before, and an empty later key too.
TEST(AppTextKeysTest, ALaterKeyLeftOutIsAWarningAndAFirstReleaseKeyAnError) {
  SmallBundle bundle;
  const auto drop = [](std::string& file, const std::string& key) {
    const std::size_t at = file.find(key + "=");
    file.erase(at, file.find('\n', at) + 1 - at);
  };
  drop(bundle.english(), "view_motion");
  drop(bundle.french(), "commentary_listen");
  TemporaryFolder folder;
  bundle.WriteTo(folder);
  DirectoryBundleFiles files(folder.path());
  const LoadedBundle loaded = BundleLoader::Load(files);
  EXPECT_TRUE(BundleChecker::Check(files, loaded).empty());
  const BundleProblems warnings = BundleChecker::Warnings(files, loaded);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].ToString(),
            "resources/Languages/french.txt: has no text for the key \"commentary_listen\" (used "
            "by " +
                AppTextKeyUses::Of("commentary_listen") + "): the app shows its own, \"Écouter\"");
  EXPECT_EQ(warnings[1].ToString(),
            "resources/Languages/english.txt: has no text for the key \"view_motion\" (used by " +
                AppTextKeyUses::Of("view_motion") +
                "): the app shows its own, \"Phone motion on/off\"");

  SmallBundle older;
  drop(older.english(), "view_close");
  drop(older.english(), "commentary_listen");
  older.english() += "commentary_listen=\n";
  TemporaryFolder broken;
  older.WriteTo(broken);
  const BundleProblems problems = BundleChecker::Check(DirectoryBundleFiles(broken.path()));
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].message.find("has no text for the key \"view_close\""), std::string::npos);
  EXPECT_NE(problems[1].message.find("has an empty text for the key \"commentary_listen\""),
            std::string::npos);
}

}  // namespace
}  // namespace hv
