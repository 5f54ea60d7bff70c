// The sounds a game names are checked like its pictures: they must be files of the bundle and
// decode, within the bounds of a clip; a refusal names the file and the member that uses it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"
#include "support/hostile_sounds.h"

namespace hv {
namespace {

using test::SmallBundle;
using test::TemporaryFolder;

// The small bundle with its game turned into a bell that rings `sound`.
SmallBundle BellBundle(const std::string& sound) {
  SmallBundle bundle;
  auto& game = bundle.visit()["interest_points"][0]["game"];
  game["kind"] = "bell";
  // Replaces the whole parameter object, so nothing of the small bundle's former game is left in
  // it.
  game["parameters"] = {{"introduction_key", "b_intro"},
                        {"end_key", "b_end"},
                        {"swipe_key", "b_swipe"},
                        {"restart_key", "b_restart"},
                        {"sound", sound},
                        {"force_per_pixel", 0.002},
                        {"notes",
                         {"pictures/blazon.png", "pictures/blazon.png", "pictures/blazon.png",
                          "pictures/blazon.png"}},
                        {"note_colour", "#333333"},
                        {"rung_colour", "#FFCC00"}};
  // Both languages need the four new keys; a missing one would be reported too and spoil the count
  // of problems.
  for (std::string* language : {&bundle.french(), &bundle.english()}) {
    *language += "b_intro=Ring\nb_end=Rung\nb_swipe=Swipe\nb_restart=Again\n";
  }
  return bundle;
}

// Finds the demo sound from the path of this source file, cut at the last "/tests/":
// "/src/tests/authoring/a.cpp" gives "/src/demo/sounds/bell.wav". The compiled-in path has to
// contain that folder and still exist when the test runs. If the file cannot be opened, the result
// is an empty string.
std::string DemoBell() {
  // This file sits in tests/authoring/ of the source tree.
  std::ifstream in(std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/tests/")) +
                       "/demo/sounds/bell.wav",
                   std::ios::binary);
  // The second, default-made iterator marks the end of the stream, so the file is read whole and
  // byte by byte.
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(BundleCheckerSoundTest, AGamesSoundMustBeAFileOfTheBundleThatDecodes) {
  struct Case {
    const char* what;
    std::string sound;
    std::string bytes;  // written at "sounds/bell.wav"
    std::string problem;
  };
  const Case cases[] = {
      {"a real WAV file", "sounds/bell.wav", DemoBell(), ""},
      {"not a sound", "sounds/bell.wav", "RIFF but nothing after",
       "visit.json: interest_points[0].game.parameters.sound: \"sounds/bell.wav\" cannot be "
       "read as a sound"},
      // It had visit check abort: 34 GB of samples were asked for at once.
      {"a lying Ogg Vorbis header", "sounds/bell.wav",
       test::OggEndingAt(test::OggSaying(test::ToneOgg(), 2, 1000000000), 0xFFFFFFFE),
       "visit.json: interest_points[0].game.parameters.sound: \"sounds/bell.wav\" has a "
       "sample rate of 1000000000 Hz; players take 8000 to 192000 Hz"},
      {"a FLAC header of 8 channels and 393 million frames", "sounds/bell.wav",
       test::FlacSaying(8, 655350, 393000000),
       "visit.json: interest_points[0].game.parameters.sound: \"sounds/bell.wav\" has a "
       "sample rate of 655350 Hz"},
      {"a missing file", "sounds/none.wav", DemoBell(),
       "visit.json: interest_points[0].game.parameters.sound: \"sounds/none.wav\" is not a file "
       "of the bundle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder;
    BellBundle(c.sound).WriteTo(folder);
    folder.Write("sounds/bell.wav", c.bytes);
    const BundleProblems problems = BundleChecker::Check(DirectoryBundleFiles(folder.path()));
    if (c.problem.empty()) {
      EXPECT_TRUE(problems.empty()) << problems.front().ToString();
      continue;
    }
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].ToString().substr(0, c.problem.size()), c.problem);
  }
}

}  // namespace
}  // namespace hv
