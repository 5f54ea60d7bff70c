#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"
#include "authoring/visit_app_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/backends/headless/headless_audio.h"
#include "platform/render/sprite.h"
#include "platform/toolkit/image.h"
#include "support/installed.h"
#include "support/temp_folder.h"
#include "viewers/content_commentary.h"

namespace hv::test {
namespace {

using nlohmann::json;

// A real Ogg Vorbis file: 1.25 s of two tones.
std::string Tone() {
  // Two steps up from this file is tests/, so moving the file to another depth breaks the path.
  return TempFolder::Read(std::filesystem::path(__FILE__).parent_path().parent_path() /
                          "platform/audio/tone_1250ms_stereo.ogg");
}

// Hands back a reference into the bundle's own JSON, so an assignment through it changes what
// visit().dump() gives later. The reference must not outlive the bundle.
json& Introduction(SmallBundle& b) { return b.visit()["interest_points"][0]["introduction"]; }

TEST(CommentaryBundleTest, EachContentScreenReadsItsCommentaryPerLanguage) {
  SmallBundle bundle;
  // nlohmann::json sorts object members by name, so the dumped text has english before french. The
  // parsed sounds still come out French at 0 and English at 1: the index follows the language, not
  // the place in the text.
  const json both = {{"french", "sounds/fr.ogg"}, {"english", "sounds/en.ogg"}};
  for (const char* content : {"introduction", "document", "panorama"}) {
    bundle.visit()["interest_points"][0][content]["commentary"] = both;
  }
  const LoadedBundle loaded = BundleLoader::Parse(bundle.visit().dump());
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.problems);
  const BundleInterestPoint& point = loaded.bundle.interest_points[0];
  ASSERT_TRUE(point.introduction->commentary);
  EXPECT_EQ(point.introduction->commentary->sounds[0], "sounds/fr.ogg");
  EXPECT_EQ(point.introduction->commentary->sounds[1], "sounds/en.ogg");
  EXPECT_TRUE(point.document->commentary);
  EXPECT_TRUE(point.panorama->commentary);
  std::vector<std::string> where;
  // Three screens with two languages give six uses. Comparing the whole vector pins their order
  // too, and shows that the rest of the bundle adds no sound.
  for (const BundleChecker::Use& use : BundleChecker::Sounds(loaded.bundle)) {
    where.push_back(use.where);
  }
  EXPECT_EQ(where, (std::vector<std::string>{"interest_points[0].introduction.commentary.french",
                                             "interest_points[0].introduction.commentary.english",
                                             "interest_points[0].document.commentary.french",
                                             "interest_points[0].document.commentary.english",
                                             "interest_points[0].panorama.commentary.french",
                                             "interest_points[0].panorama.commentary.english"}));
  // Left out, a screen has none.
  EXPECT_FALSE(BundleLoader::Parse(SmallBundle().visit().dump())
                   .bundle.interest_points[0]
                   .introduction->commentary);
}

TEST(CommentaryBundleTest, AnIllFormedCommentaryIsReportedWithItsPath) {
  struct Case {
    const char* what;
    json commentary;
    const char* path;
    const char* message;  // a part of it
  };
  // Each row has one fault, so one problem is expected. A missing or wrong member is reported at
  // that member's path, a value that is not an object at the commentary itself.
  const Case cases[] = {
      {"a language left out",
       {{"french", "sounds/fr.ogg"}},
       "interest_points[0].introduction.commentary.english",
       "is missing (a sound path"},
      {"a path out of the bundle",
       {{"french", "../fr.ogg"}, {"english", "sounds/en.ogg"}},
       "interest_points[0].introduction.commentary.french",
       "is not a path inside the bundle"},
      {"an empty path",
       {{"french", ""}, {"english", "sounds/en.ogg"}},
       "interest_points[0].introduction.commentary.french",
       "is not a path inside the bundle"},
      {"not a string",
       {{"french", 3}, {"english", "sounds/en.ogg"}},
       "interest_points[0].introduction.commentary.french",
       "must be a string"},
      {"a language the app has not",
       {{"french", "a.ogg"}, {"english", "b.ogg"}, {"german", "c.ogg"}},
       "interest_points[0].introduction.commentary.german",
       "not a known member"},
      {"not an object", "sounds/fr.ogg", "interest_points[0].introduction.commentary", ""},
  };
  for (const Case& c : cases) {
    SmallBundle bundle;
    Introduction(bundle)["commentary"] = c.commentary;
    const LoadedBundle loaded = BundleLoader::Parse(bundle.visit().dump());
    // An ASSERT leaves the whole test, not just this turn of the loop: problems[0] is read when it
    // exists, and a wrong count skips the later rows.
    ASSERT_EQ(loaded.problems.size(), 1u) << c.what << "\n" << Describe(loaded.problems);
    EXPECT_EQ(loaded.problems[0].path, c.path) << c.what;
    // An empty string is found at position 0 of whatever message there is, so the last row in
    // effect checks the path alone.
    EXPECT_NE(loaded.problems[0].message.find(c.message), std::string::npos)
        << c.what << ": " << loaded.problems[0].message;
  }
}

TEST(CommentaryBundleTest, CheckReportsAMissingOrUndecodableSoundWithItsPath) {
  TemporaryFolder folder;
  SmallBundle bundle;
  Introduction(bundle)["commentary"] = {{"french", "sounds/fr.ogg"},
                                        {"english", "sounds/missing.ogg"}};
  bundle.visit()["interest_points"][0]["document"]["commentary"] = {
      {"french", "sounds/fr.ogg"}, {"english", "sounds/noise.ogg"}};
  // A WAV file does as well.
  bundle.visit()["interest_points"][0]["panorama"]["commentary"] = {{"french", "sounds/fr.ogg"},
                                                                    {"english", "sounds/en.wav"}};
  bundle.WriteTo(folder);
  folder.Write("sounds/fr.ogg", Tone());
  folder.Write("sounds/noise.ogg", "OggS but nothing more");
  folder.Write(
      "sounds/en.wav",
      TempFolder::Read(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                       "demo/sounds/bell.wav"));
  const BundleProblems problems = BundleChecker::Check(DirectoryBundleFiles(folder.path()));
  ASSERT_EQ(problems.size(), 2u) << Describe(problems);
  EXPECT_EQ(problems[0].ToString(),
            "visit.json: interest_points[0].introduction.commentary.english: "
            "\"sounds/missing.ogg\" is not a file of the bundle");
  EXPECT_EQ(problems[1].file, "visit.json");
  EXPECT_EQ(problems[1].path, "interest_points[0].document.commentary.english");
  EXPECT_EQ(problems[1].message.rfind("\"sounds/noise.ogg\" ", 0), 0u) << problems[1].message;
  EXPECT_NE(problems[1].message.find("Ogg Vorbis"), std::string::npos) << problems[1].message;
}

// The demo speaks on every content screen of every interest point, in the language shown.
class DemoCommentaryTest : public VisitAppTest {
 protected:
  test::InstalledAudio audio_;
};

TEST_F(DemoCommentaryTest, EveryScreenOfTheDemoSpeaksInTheLanguageShownForItsRealLength) {
  StartDemo();
  WaitForSplash();
  struct Screen {
    const char* name;
    void (InterestPoint::*open)();
  };
  const Screen screens[] = {{"introduction", &InterestPoint::OpenIntroduction},
                            {"document", &InterestPoint::OpenDocument},
                            {"panorama", &InterestPoint::Open360}};
  LanguageManager* language = assets().language_manager();
  int spoken = 0;
  for (std::size_t i = 0; i < assets().interest_points().size(); ++i) {
    assets().interest_points()[i]->SetCurentInterestPointAndOpen();
    for (const Screen& screen : screens) {
      (assets().current_interest_point()->*screen.open)();
      Step(2);
      // The screen stays open while the language changes, so the commentary must follow the switch
      // without being reopened.
      for (auto lang : {LanguageManager::Languages::french, LanguageManager::Languages::english}) {
        language->LoadLanguage(lang);
        const nlohmann::json state = VisitApp::CommentaryState();
        const std::string name = std::string(LanguageManager::LanguageName(lang));
        ASSERT_TRUE(state.is_object()) << i << " " << screen.name << " " << name;
        // Clip names count the points from 1 and the loop from 0: for i = 0 the document's clip
        // starts with sounds/ip1_document_.
        EXPECT_EQ(state["clip"],
                  "sounds/ip" + std::to_string(i + 1) + "_" + screen.name + "_" + name + ".ogg");
        EXPECT_GT(state["length"].get<double>(), 1.0) << state;
        EXPECT_LT(state["length"].get<double>(), 60.0) << state;
        ++spoken;
      }
    }
  }
  // Three screens times two languages make 6 for a point, so five points would give 30.
  EXPECT_EQ(spoken, 6 * static_cast<int>(assets().interest_points().size()));

  // One plays to its end: the button, pressed once, ends paused by itself.
  assets().interest_points()[0]->SetCurentInterestPointAndOpen();
  Step(2);
  const Image* icon =
      Find("Introduction:Introduction/Screen/Commentary/Icon")->GetComponent<Image>();
  ASSERT_NE(icon->sprite(), nullptr);
  EXPECT_EQ(icon->sprite()->name(), "Commentary paused");
  Tap("Introduction:Introduction/Screen/Commentary");
  nlohmann::json state = VisitApp::CommentaryState();
  EXPECT_EQ(state["playing"], true);
  EXPECT_EQ(icon->sprite()->name(), "Commentary playing");
  // Runs a tenth of a second past the reported length, so that the end falls inside the run.
  engine().RunFor(state["length"].get<double>() + 0.1);
  state = VisitApp::CommentaryState();
  EXPECT_EQ(state["playing"], false);
  EXPECT_EQ(state["seconds"], 0.0);
  EXPECT_EQ(icon->sprite()->name(), "Commentary paused");
  // Its pictures are drawn, not plain tints.
  EXPECT_FALSE(icon->sprite()->texture()->pixels().empty());
}

}  // namespace
}  // namespace hv::test
