#include "authoring/publishing/starter_bundle_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle/game_kind_guides.h"
#include "authoring/bundle/game_kinds.h"
#include "authoring/bundle/picture_decoder.h"
#include "localisation/language_file_parser.h"
#include "support/temp_folder.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;

// Drawing the pictures takes a moment, so the suite writes one bundle and reads it.
class StarterBundleWriterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    temp_ = new TempFolder();
    folder_ = temp_->path() / "parent" / "my-visit";  // parents are made too
    // Just the outcome is kept here; SetUp asserts it, so each test stops with the folder's path
    // if the writing failed.
    written_ = StarterBundleWriter::Write(folder_).ok();
  }
  static void TearDownTestSuite() {
    // Held by a raw pointer so that its end is tied to the suite and not to the destruction of
    // statics at program exit.
    delete temp_;
    temp_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(written_) << folder_; }
  static fs::path At(const std::string& path) { return folder_ / path; }

  static TempFolder* temp_;
  static fs::path folder_;
  static bool written_;
};
TempFolder* StarterBundleWriterTest::temp_ = nullptr;
fs::path StarterBundleWriterTest::folder_;
bool StarterBundleWriterTest::written_ = false;

TEST_F(StarterBundleWriterTest, WritesABundleThatPassesEveryCheckWithEveryContent) {
  DirectoryBundleFiles files(folder_);
  const LoadedBundle loaded = BundleLoader::Load(files);
  ASSERT_TRUE(loaded.ok());
  // Each problem adds a failure of its own without ending the test, so one run shows the full
  // list. Warnings count as failures too.
  for (const BundleProblem& problem : BundleChecker::Check(files, loaded)) {
    ADD_FAILURE() << problem.ToString();
  }
  for (const BundleProblem& warning : BundleChecker::Warnings(files, loaded)) {
    ADD_FAILURE() << "warning: " << warning.ToString();
  }
  // Has to be an ASSERT, as the next line takes the first interest point.
  ASSERT_EQ(loaded.bundle.interest_points.size(), 1u);
  const BundleInterestPoint& point = loaded.bundle.interest_points[0];
  EXPECT_TRUE(point.introduction && point.document && point.panorama && point.game);
  // Repeats part of the line above because an EXPECT goes on after failing, and the panorama is
  // dereferenced next.
  ASSERT_TRUE(point.panorama);
  EXPECT_FALSE(point.panorama->hotspots.empty());
}

TEST_F(StarterBundleWriterTest, TheAppsTextsAreRealAndTheVisitsOwnSayWhatToWrite) {
  for (const char* language : {"french", "english"}) {
    const std::string text =
        TempFolder::Read(At(std::string("resources/Languages/") + language + ".txt"));
    const auto parsed = LanguageFileParser::Parse(text, LanguageFileParser::LineEnds::kCrLfOrLf);
    EXPECT_TRUE(parsed.messages.empty()) << language;
    for (std::string_view key : AppTextKeys::All()) {
      auto it = parsed.texts.find(key);
      // Stops the test on a missing key, since the iterator is dereferenced below.
      ASSERT_NE(it, parsed.texts.end()) << language << " " << key;
      // Taken from the demo: a label, not the bare key.
      EXPECT_NE(it->second, key) << language << " " << key;
    }
  }
  const std::string french = TempFolder::Read(At("resources/Languages/french.txt"));
  // The line break is part of the search, so the value has to end there; a longer text that starts
  // with "Fermer" would not match.
  EXPECT_NE(french.find("settings_close=Fermer\n"), std::string::npos);
  EXPECT_NE(french.find("ip1_name=Nom du point d'intérêt\n"), std::string::npos);
  const std::string english = TempFolder::Read(At("resources/Languages/english.txt"));
  EXPECT_NE(english.find("ip1_name=Name of the interest point\n"), std::string::npos);
}

TEST_F(StarterBundleWriterTest, PicturesHaveTheSizesTheScreensShowThem) {
  struct Case {
    const char* path;
    int width;
    int height;
    bool transparent;  // somewhere
  };
  const Case cases[] = {
      {"pictures/splash.png", 1440, 2560, false},
      {"pictures/progress.png", 140, 140, true},
      {"pictures/map.png", 1080, 1720, false},
      {"pictures/backgrounds/ip1.png", 1080, 2100, false},
      {"pictures/characters/ip1.png", 440, 800, true},
      {"pictures/documents/ip1.png", 900, 660, false},
      {"pictures/panoramas/ip1.png", 2048, 1024, false},
      {"pictures/blazons/ip1.png", 110, 110, false},
      {"pictures/blazons/default.png", 110, 110, false},
      {"pictures/final.png", 900, 800, false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto picture = PictureDecoder::Decode(TempFolder::Read(At(c.path)), error);
    ASSERT_TRUE(picture) << c.path << ": " << error;
    EXPECT_EQ(picture->width, c.width) << c.path;
    EXPECT_EQ(picture->height, c.height) << c.path;
    bool transparent = false;
    for (std::size_t i = 3; i < picture->rgba.size(); i += 4) transparent |= picture->rgba[i] < 255;
    EXPECT_EQ(transparent, c.transparent) << c.path;
  }
}

// A starter with every kind: each point's game checks clean and its pictures are drawn at the
// sizes its kind's guide gives.
TEST(StarterBundleWriterKindsTest, EveryKindChecksCleanWithPicturesAtTheGuidesSizes) {
  TempFolder temp;
  ASSERT_TRUE(StarterBundleWriter::Write(temp.path(), StarterBundleWriter::AllKinds()));
  DirectoryBundleFiles files(temp.path());
  const LoadedBundle loaded = BundleLoader::Load(files);
  ASSERT_TRUE(loaded.ok());
  for (const BundleProblem& problem : BundleChecker::Check(files, loaded)) {
    ADD_FAILURE() << problem.ToString();
  }
  for (const BundleProblem& warning : BundleChecker::Warnings(files, loaded)) {
    ADD_FAILURE() << "warning: " << warning.ToString();
  }
  ASSERT_EQ(loaded.bundle.interest_points.size(), GameKinds::All().size());
  for (std::size_t i = 0; i < GameKinds::All().size(); ++i) {
    const BundleInterestPoint& point = loaded.bundle.interest_points[i];
    ASSERT_TRUE(point.game && point.game->parameters) << i;
    const GameKind* kind = GameKinds::All()[i];
    EXPECT_EQ(point.game->kind, kind->Name());
    // The walk names each game by its scene; the first point keeps every content.
    EXPECT_EQ(point.document.has_value(), i == 0);
    const GameKindGuide* guide = GameKindGuides::Find(kind->Name());
    ASSERT_NE(guide, nullptr) << kind->Name();
    for (const GameParameterUse& use : kind->Pictures(*point.game->parameters)) {
      // "pairs[0]", "blazons[1].picture", "digits[3][2]": the member is the path without its
      // indices, and blazons are "blazons[b].picture".
      std::string member;
      for (std::size_t c = 0; c < use.path.size(); ++c) {
        if (use.path[c] == '[') {
          const std::size_t close = use.path.find(']', c);
          if (close + 1 < use.path.size() && use.path[close + 1] == '.') member += "[b]";
          c = close;
        } else {
          member += use.path[c];
        }
      }
      const GamePictureSize* size = nullptr;
      for (const GamePictureSize& s : guide->pictures) {
        if (s.member == member) size = &s;
      }
      ASSERT_NE(size, nullptr) << kind->Name() << " " << use.path;
      std::string error;
      const auto picture = PictureDecoder::Decode(TempFolder::Read(temp / use.value), error);
      ASSERT_TRUE(picture) << use.value << ": " << error;
      EXPECT_EQ(picture->width, size->width) << use.value;
      EXPECT_EQ(picture->height, size->height) << use.value;
    }
  }
  EXPECT_TRUE(std::filesystem::exists(temp / "walk.script"));
}

TEST(StarterBundleWriterKindsTest, AListOfKindsThatCannotMakeAStarterIsRefusedBeforeWriting) {
  struct Case {
    std::vector<std::string> kinds;
    const char* problem;  // empty when accepted
  };
  const Case cases[] = {
      {{"quiz"}, ""},
      {{"tree", "puzzle", "selfie"}, ""},
      {{}, "names no game kind"},
      {{"quiz", "puzle"}, "\"puzle\" is not a known game kind (quiz, memory"},
      {{"bell", "quiz", "bell"}, "names \"bell\" twice"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(StarterBundleWriter::KindsProblem(c.kinds), ::testing::HasSubstr(c.problem));
    EXPECT_EQ(StarterBundleWriter::KindsProblem(c.kinds).empty(), *c.problem == '\0');
  }
  TempFolder temp;
  EXPECT_FALSE(StarterBundleWriter::Write(temp / "visit", {"quiz", "quiz"}));
  EXPECT_FALSE(std::filesystem::exists(temp / "visit"));
}

TEST(StarterBundleWriterRefusalTest, AFolderThatHoldsAnythingIsRefusedAndKeptAsItWas) {
  TempFolder temp;
  TempFolder::Put(temp / "notes.txt", "my notes");
  const Status refused = StarterBundleWriter::Write(temp.path());
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("already exists and is not an empty folder"), std::string::npos)
      << refused.error();
  EXPECT_EQ(TempFolder::Read(temp / "notes.txt"), "my notes");
  EXPECT_FALSE(fs::exists(temp / "visit.json"));

  // A file where the folder should be.
  EXPECT_FALSE(StarterBundleWriter::Write(temp / "notes.txt"));
  EXPECT_EQ(TempFolder::Read(temp / "notes.txt"), "my notes");
  // A folder that cannot be made, under a file.
  const Status under_file = StarterBundleWriter::Write(temp / "notes.txt" / "visit");
  ASSERT_FALSE(under_file);
  EXPECT_NE(under_file.error().find("cannot be made"), std::string::npos) << under_file.error();
}

}  // namespace
}  // namespace hv::test
