#include "authoring/bundle/bundle_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "authoring/bundle/app_text_key_uses.h"
#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"

namespace hv {
namespace {

using nlohmann::json;
using test::Describe;
using test::SmallBundle;
using test::TemporaryFolder;

BundleProblems CheckFolder(const TemporaryFolder& folder) {
  return BundleChecker::Check(DirectoryBundleFiles(folder.path()));
}

TEST(BundleCheckerTest, ASoundBundlePasses) {
  TemporaryFolder folder;
  SmallBundle().WriteTo(folder);
  BundleProblems problems = CheckFolder(folder);
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// Editors save files with one: the first key is found all the same.
TEST(BundleCheckerTest, AByteOrderMarkIsNoPartOfTheFirstKey) {
  TemporaryFolder folder;
  SmallBundle bundle;
  bundle.french() = "\xEF\xBB\xBF" + bundle.french();
  bundle.english() = "\xEF\xBB\xBF" + bundle.english();
  bundle.WriteTo(folder);
  BundleProblems problems = CheckFolder(folder);
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST(BundleCheckerTest, CatchesEachKindOfFault) {
  struct Case {
    const char* what;
    // Spoils the bundle before it is written.
    std::function<void(SmallBundle&)> spoil;
    // Spoils the written folder.
    std::function<void(const TemporaryFolder&)> after;
    BundleProblem expected;  // the message is matched as a part
  };
  const auto nothing = [](const TemporaryFolder&) {};
  const auto keep = [](SmallBundle&) {};
  const auto point = [](SmallBundle& b) -> json& { return b.visit()["interest_points"][0]; };
  const std::vector<Case> cases = {
      {"bundle key missing from one language",
       [](SmallBundle& b) { b.english().replace(b.english().find("p1_spot="), 8, "p1_spots="); },
       nothing,
       {"resources/Languages/english.txt", "",
        "no text for the key \"p1_spot\" (used by interest_points[0].panorama.hotspots[0]."
        "text_key)"}},
      {"app key missing",
       [](SmallBundle& b) {
         b.french().replace(b.french().find("header_view="), 12, "#header_view=");
       },
       nothing,
       {"resources/Languages/french.txt", "",
        "no text for the key \"header_view\" (used by the header: its subtitle on a 360 view)"}},
      {"quiz key missing",
       [](SmallBundle& b) { b.french().replace(b.french().find("p1_b="), 5, "p1_c="); },
       nothing,
       {"resources/Languages/french.txt", "",
        "\"p1_b\" (used by interest_points[0].game.parameters.answer_keys[1])"}},
      {"empty text",
       [](SmallBundle& b) {
         b.english().replace(b.english().find("p1_name=text"), 12, "p1_name=");
       },
       nothing,
       {"resources/Languages/english.txt", "", "empty text for the key \"p1_name\""}},
      {"key defined twice",
       [](SmallBundle& b) { b.french() += "p1_name=encore\n"; },
       nothing,
       {"resources/Languages/french.txt", "lines", "\"p1_name\" 2 times"}},
      {"key defined twice, the first after a byte order mark",
       [](SmallBundle& b) {
         b.french() = "\xEF\xBB\xBF" + b.french().substr(0, b.french().find('\n') + 1) + b.french();
       },
       nothing,
       {"resources/Languages/french.txt", "lines 1, 2", " 2 times"}},
      {"invalid UTF-8",
       [](SmallBundle& b) { b.english() = "# caf\xE9\n" + b.english() + "p1_extra=caf\xC3\n"; },
       nothing,
       {"resources/Languages/english.txt", "lines 1, ", "is not UTF-8 text"}},
      {"language file missing",
       keep,
       [](const TemporaryFolder& f) {
         std::filesystem::remove(f.path() / "resources/Languages/english.txt");
       },
       {"resources/Languages/english.txt", "", "is missing"}},
      {"picture missing",
       keep,
       [](const TemporaryFolder& f) {
         std::filesystem::remove(f.path() / "pictures/document.png");
       },
       {"visit.json", "interest_points[0].document.picture",
        "\"pictures/document.png\" is not a file of the bundle"}},
      {"picture that does not decode",
       keep,
       [](const TemporaryFolder& f) { f.Write("pictures/character.png", "not a picture"); },
       {"pictures/character.png", "", "cannot be decoded"}},
      {"truncated picture",
       keep,
       [](const TemporaryFolder& f) {
         f.Write("pictures/blazon.png", SmallBundle::Png(4, 4).substr(0, 40));
       },
       {"pictures/blazon.png", "", "cannot be decoded"}},
      {"picture wider than a phone's textures",
       keep,
       [](const TemporaryFolder& f) { f.Write("pictures/blazon.png", SmallBundle::Png(4097, 1)); },
       {"pictures/blazon.png", "", "is 4097 × 1 pixels; a phone's textures hold at most 4096"}},
      {"picture higher than a phone's textures",
       keep,
       [](const TemporaryFolder& f) { f.Write("pictures/final.png", SmallBundle::Png(1, 4097)); },
       {"pictures/final.png", "", "is 1 × 4097 pixels"}},
      {"panorama not 2:1",
       keep,
       [](const TemporaryFolder& f) { f.Write("pictures/panorama.png", SmallBundle::Png(8, 8)); },
       {"visit.json", "interest_points[0].panorama.picture", "twice as wide as high"}},
      {"map position off the map",
       [point](SmallBundle& b) {
         point(b)["map_position"] = {41, 20};
       },
       nothing,
       {"visit.json", "interest_points[0].map_position", "off the map picture (40 × 60"}},
      {"game scene named like an app scene",
       [point](SmallBundle& b) { point(b)["game"]["scene"] = "Settings"; },
       nothing,
       {"visit.json", "interest_points[0].game.scene", "one of the app's own scenes"}},
      {"incomplete content (from the loader)",
       [point](SmallBundle& b) { point(b)["document"].erase("picture"); },
       nothing,
       {"visit.json", "interest_points[0].document.picture", "is missing"}},
      {"unknown game kind (from the loader)",
       [point](SmallBundle& b) { point(b)["game"]["kind"] = "puzle"; },
       nothing,
       {"visit.json", "interest_points[0].game.kind", "not a known game kind"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallBundle bundle;
    c.spoil(bundle);
    TemporaryFolder folder;
    bundle.WriteTo(folder);
    c.after(folder);
    BundleProblems problems = CheckFolder(folder);
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].file, c.expected.file);
    EXPECT_TRUE(problems[0].path.starts_with(c.expected.path)) << problems[0].path;
    EXPECT_NE(problems[0].message.find(c.expected.message), std::string::npos)
        << problems[0].message;
  }
}

TEST(BundleCheckerTest, APictureOfTheLargestTextureSizePasses) {
  TemporaryFolder folder;
  SmallBundle().WriteTo(folder);
  // The last size that passes, in each direction; the cases with 4097 above are the first that
  // fail.
  folder.Write("pictures/blazon.png", SmallBundle::Png(4096, 1));
  folder.Write("pictures/final.png", SmallBundle::Png(1, 4096));
  BundleProblems problems = CheckFolder(folder);
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// Links inside the bundle are the author's business; a link that leads elsewhere on the
// machine would carry that file into the run and onto the public server.
TEST(BundleCheckerTest, SymbolicLinksThatLeadOutOfTheBundleAreRefused) {
  // The files outside are real pictures and a complete description, so in those cases where they
  // lie is the only thing to object to.
  TemporaryFolder outside;
  outside.Write("picture.png", SmallBundle::Png(4, 4));
  outside.Write("pictures/blazon.png", SmallBundle::Png(4, 4));
  outside.Write("english.txt", "secret=do not publish\n");
  outside.Write("visit.json", SmallBundle().visit().dump());
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const fs::path& bundle)> link;
    BundleProblem expected;
  };
  const std::vector<Case> cases = {
      {"picture",
       [&](const fs::path& b) {
         // The original has to go first, since create_symlink fails when the name is taken.
         fs::remove(b / "pictures/document.png");
         fs::create_symlink(outside.path() / "picture.png", b / "pictures/document.png");
       },
       {"visit.json", "interest_points[0].document.picture",
        "\"pictures/document.png\" leads out of the bundle through a symbolic link"}},
      {"picture through a relative link",
       [&](const fs::path& b) {
         fs::remove(b / "pictures/document.png");
         // A relative link is resolved from the folder that holds it, so the target is worked out
         // from "pictures" and not from the top of the bundle.
         fs::create_symlink(fs::relative(outside.path() / "picture.png", b / "pictures"),
                            b / "pictures/document.png");
       },
       {"visit.json", "interest_points[0].document.picture", "leads out of the bundle"}},
      {"language file",
       [&](const fs::path& b) {
         fs::remove(b / "resources/Languages/english.txt");
         fs::create_symlink(outside.path() / "english.txt", b / "resources/Languages/english.txt");
       },
       {"resources/Languages/english.txt", "", "leads out of the bundle through a symbolic link"}},
      {"visit description",
       [&](const fs::path& b) {
         fs::remove(b / "visit.json");
         fs::create_symlink(outside.path() / "visit.json", b / "visit.json");
       },
       {"visit.json", "", "through a symbolic link"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder;
    SmallBundle().WriteTo(folder);
    c.link(folder.path());
    BundleProblems problems = CheckFolder(folder);
    // One problem only, also for the language file: the linked text has none of the needed keys,
    // yet no missing key is reported. The refused file is not examined further.
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].file, c.expected.file);
    // Compared in full here, unlike in the table of faults, so an expected empty path really has
    // to be empty.
    EXPECT_EQ(problems[0].path, c.expected.path);
    EXPECT_NE(problems[0].message.find(c.expected.message), std::string::npos)
        << problems[0].message;
  }

  // A linked folder is followed the same way: the blazon under it is refused, the others too.
  TemporaryFolder folder;
  SmallBundle().WriteTo(folder);
  fs::remove_all(folder.path() / "pictures");
  fs::create_symlink(outside.path() / "pictures", folder.path() / "pictures");
  // Asks the file access directly, because a check of this folder would report more than the one
  // picture.
  DirectoryBundleFiles files(folder.path());
  EXPECT_TRUE(files.LeadsOutside("pictures/blazon.png"));
  // The picture exists behind the link, but Read gives no value for it, so its bytes do not get in
  // even if a caller skips LeadsOutside.
  EXPECT_FALSE(files.Read("pictures/blazon.png").has_value());
}

TEST(BundleCheckerTest, SymbolicLinksInsideTheBundleAreFollowed) {
  TemporaryFolder folder;
  SmallBundle().WriteTo(folder);
  namespace fs = std::filesystem;
  fs::rename(folder.path() / "pictures", folder.path() / "art");
  // The target "art" is relative to the bundle folder, where the link lies, so it stays inside.
  fs::create_directory_symlink("art", folder.path() / "pictures");
  fs::remove(folder.path() / "art/final.png");
  // "pictures/final.png" now passes through two links, first the folder and then the file, and
  // ends at art/document.png.
  fs::create_symlink("document.png", folder.path() / "art/final.png");
  BundleProblems problems = CheckFolder(folder);
  EXPECT_TRUE(problems.empty()) << Describe(problems);

  // And the bundle folder itself may be reached through a link.
  TemporaryFolder elsewhere;
  // The boundary is the folder that the link leads to. Otherwise each file would count as outside,
  // because its real place is not under `elsewhere`.
  fs::create_directory_symlink(folder.path(), elsewhere.path() / "bundle");
  problems = BundleChecker::Check(DirectoryBundleFiles(elsewhere.path() / "bundle"));
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST(BundleCheckerTest, RepeatedNumbersAndScenesNameTheFirstHolder) {
  SmallBundle bundle;
  // An exact copy, so the two points also share their pictures and text keys. That is allowed:
  // only the number and the game scene must be unique.
  json second = bundle.visit()["interest_points"][0];
  bundle.visit()["interest_points"].push_back(second);
  TemporaryFolder folder;
  bundle.WriteTo(folder);
  BundleProblems problems = CheckFolder(folder);
  // The whole list is compared, so the order counts as well: the number comes before the scene,
  // and both name the earlier point as the holder.
  EXPECT_EQ(problems, (BundleProblems{
                          {"visit.json", "interest_points[1].number",
                           "1 is already the number of interest_points[0]"},
                          {"visit.json", "interest_points[1].game.scene",
                           "\"Quiz One\" is already the game scene of interest_points[0]"},
                      }))
      << Describe(problems);
}

TEST(BundleCheckerTest, ASharedPictureIsReadOnceAndReportedOnce) {
  SmallBundle bundle;
  // The blazon now names the same file as the default blazon of the list, which gives the missing
  // picture two uses.
  bundle.visit()["interest_points"][0]["blazon"] = "pictures/default.png";
  TemporaryFolder folder;
  bundle.WriteTo(folder);
  std::filesystem::remove(folder.path() / "pictures/default.png");
  BundleProblems problems = CheckFolder(folder);
  // Reported at its first use only, not once per use.
  ASSERT_EQ(problems.size(), 1u) << Describe(problems);
  // The list's default blazon is looked at before the interest points, so it is the use that gets
  // named.
  EXPECT_EQ(problems[0].path, "interest_point_list.default_blazon");
}

TEST(BundleCheckerTest, AMissingKeyNamesEveryMemberThatUsesIt) {
  TemporaryFolder folder;
  SmallBundle bundle;
  json& quiz = bundle.visit()["interest_points"][0]["game"]["parameters"];
  quiz["fail_key"] = "p1_name";  // the name's key, used twice now
  bundle.english().replace(bundle.english().find("p1_name="), 8, "p1_nam=");
  bundle.english().replace(bundle.english().find("view_close="), 11, "view_closing=");
  bundle.WriteTo(folder);
  const BundleProblems problems = CheckFolder(folder);
  ASSERT_EQ(problems.size(), 2u) << Describe(problems);
  EXPECT_EQ(problems[0].ToString(),
            "resources/Languages/english.txt: has no text for the key \"view_close\" (used by "
            "the 360 view: the hotspot pop-up's close button)");
  EXPECT_EQ(problems[1].ToString(),
            "resources/Languages/english.txt: has no text for the key \"p1_name\" (used by "
            "interest_points[0].name_key, interest_points[0].game.parameters.fail_key)");
}

TEST(BundleCheckerTest, EveryKeyOfTheAppSaysWhereItIsShown) {
  for (std::string_view key : AppTextKeys::All()) {
    EXPECT_NE(AppTextKeyUses::Of(key), "the app's screens") << key;
  }
}

TEST(BundleCheckerTest, WarnsOfWhatRunsButLooksLikeAMistake) {
  struct Case {
    const char* what;
    std::function<void(SmallBundle&)> spoil;
    std::function<void(const TemporaryFolder&)> after;
    BundleProblem expected;  // the message is matched as a part
  };
  const auto nothing = [](const TemporaryFolder&) {};
  const auto keep = [](SmallBundle&) {};
  const auto quiz = [](SmallBundle& b) -> json& {
    return b.visit()["interest_points"][0]["game"]["parameters"];
  };
  const std::string french = SmallBundle().french();
  const auto french_lines = std::count(french.begin(), french.end(), '\n');
  const std::vector<Case> cases = {
      {"a key no screen shows",
       [](SmallBundle& b) { b.french() += "p1_spto=Le puits\n"; },
       nothing,
       {"resources/Languages/french.txt", "line " + std::to_string(1 + french_lines),
        "defines the key \"p1_spto\", which no screen shows"}},
      {"a quiz answer given twice",
       [quiz](SmallBundle& b) {
         quiz(b)["answer_keys"] = {"p1_a", "p1_b", "p1_a"};
       },
       nothing,
       {"visit.json", "interest_points[0].game.parameters.answer_keys[2]",
        "repeats the key \"p1_a\" of interest_points[0].game.parameters.answer_keys[0]"}},
      {"two quiz answers that read the same in one language",
       [](SmallBundle& b) { b.english().replace(b.english().find("p1_b=No"), 7, "p1_b=Yes"); },
       nothing,
       {"resources/Languages/english.txt", "",
        "gives the keys \"p1_a\" and \"p1_b\" the same text \"Yes\""}},
      {"a guide character without transparency",
       keep,
       [](const TemporaryFolder& f) { f.Write("pictures/character.png", SmallBundle::Png(8, 8)); },
       {"pictures/character.png", "", "has no transparent pixel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallBundle bundle;
    c.spoil(bundle);
    TemporaryFolder folder;
    bundle.WriteTo(folder);
    c.after(folder);
    DirectoryBundleFiles files(folder.path());
    const LoadedBundle loaded = BundleLoader::Load(files);
    // Warnings never stop a bundle.
    EXPECT_TRUE(BundleChecker::Check(files, loaded).empty())
        << Describe(BundleChecker::Check(files, loaded));
    const BundleProblems warnings = BundleChecker::Warnings(files, loaded);
    ASSERT_EQ(warnings.size(), 1u) << Describe(warnings);
    EXPECT_EQ(warnings[0].file, c.expected.file);
    EXPECT_EQ(warnings[0].path, c.expected.path);
    EXPECT_NE(warnings[0].message.find(c.expected.message), std::string::npos)
        << warnings[0].message;
  }
}

}  // namespace
}  // namespace hv
