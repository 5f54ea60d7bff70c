// The check a run makes before it starts reads pictures and sounds as far as their headers:
// what a header gives away is refused as `visit check` refuses it, a file broken further in is
// left to `visit check`, and the pictures drawn over others are still decoded.
#include <gtest/gtest.h>

#include <string>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"
#include "support/hostile_sounds.h"

namespace hv {
namespace {

using test::Describe;
using test::SmallBundle;
using test::TemporaryFolder;

TEST(BundleCheckerToRunTest, HeadersDecideWhatARunRefuses) {
  const std::string png = SmallBundle::Png(16, 16);
  // Its header, then the start of the pixels: sized, but it cannot be decoded.
  const std::string cut_png = png.substr(0, 40);
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
    std::string problem;  // the start of the one problem both checks report; empty when none
    bool full_check_refuses;
  };
  const Case cases[] = {
      {"a sound picture set", "pictures/blazon.png", png, "", false},
      {"a picture broken after its header", "pictures/blazon.png", cut_png, "", true},
      {"not a picture", "pictures/blazon.png", "GIF89 but nothing",
       "pictures/blazon.png: cannot be decoded as a picture", true},
      {"a picture too large from its header", "pictures/blazon.png",
       png.substr(0, 16) + std::string("\0\0\x20\0\0\0\x20\0", 8) + png.substr(24),
       "pictures/blazon.png: is 8192 × 8192 pixels", true},
      {"a panorama of the wrong shape", "pictures/panorama.png", png,
       "visit.json: interest_points[0].panorama.picture: \"pictures/panorama.png\" is 16 × 16",
       true},
      {"a commentary whose header lies", "sounds/p1_fr.ogg",
       test::OggEndingAt(test::OggSaying(test::ToneOgg(), 2, 1000000000), 0xFFFFFFFE),
       "visit.json: interest_points[0].introduction.commentary.french: \"sounds/p1_fr.ogg\" has a "
       "sample rate of 1000000000 Hz",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallBundle bundle;
    bundle.visit()["interest_points"][0]["introduction"]["commentary"] = {
        {"french", "sounds/p1_fr.ogg"}, {"english", "sounds/p1_fr.ogg"}};
    TemporaryFolder folder;
    bundle.WriteTo(folder);
    folder.Write("sounds/p1_fr.ogg", test::ToneOgg());
    folder.Write(c.file, c.bytes);
    DirectoryBundleFiles files(folder.path());
    const LoadedBundle loaded = BundleLoader::Load(files);
    const BundleProblems to_run = BundleChecker::CheckToRun(files, loaded);
    const BundleProblems full = BundleChecker::Check(files, loaded);
    EXPECT_EQ(!full.empty(), c.full_check_refuses) << Describe(full);
    if (c.problem.empty()) {
      EXPECT_TRUE(to_run.empty()) << Describe(to_run);
      continue;
    }
    ASSERT_EQ(to_run.size(), 1u) << Describe(to_run);
    EXPECT_EQ(to_run[0].ToString().substr(0, c.problem.size()), c.problem);
    EXPECT_EQ(to_run[0].ToString(), full[0].ToString());
  }
}

TEST(BundleCheckerToRunTest, AnOverlayIsStillDecodedForItsTransparency) {
  SmallBundle bundle;
  bundle.visit()["interest_points"][0]["game"]["kind"] = "selfie";
  bundle.visit()["interest_points"][0]["game"]["parameters"] = {
      {"introduction_key", "p1_quiz_intro"},
      {"end_key", "p1_quiz_end"},
      {"switch_key", "p1_a"},
      {"shutter_key", "p1_b"},
      {"share_key", "p1_a"},
      {"save_key", "p1_b"},
      {"close_key", "p1_quiz_fail"},
      {"saved_key", "p1_quiz_question"},
      {"overlays", {"pictures/frame.png"}}};
  TemporaryFolder folder;
  bundle.WriteTo(folder);
  folder.Write("pictures/frame.png", SmallBundle::Png(8, 8));
  DirectoryBundleFiles files(folder.path());
  const BundleProblems problems = BundleChecker::CheckToRun(files, BundleLoader::Load(files));
  ASSERT_EQ(problems.size(), 1u) << Describe(problems);
  EXPECT_EQ(problems[0].path, "interest_points[0].game.parameters.overlays[0]");
  EXPECT_NE(problems[0].message.find("has no transparent pixel"), std::string::npos);
}

}  // namespace
}  // namespace hv
