// What the check finds in a game only against its decoded pictures.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "authoring/bundle/bundle_checker.h"
#include "authoring/bundle/directory_bundle_files.h"
#include "authoring/bundle_fixture.h"

namespace hv {
namespace {

using nlohmann::json;
using test::SmallBundle;
using test::TemporaryFolder;

// A tree whose second slot lies off its 60 × 80 picture is refused with the slot's path, as a
// map position off the map is.
TEST(BundleCheckerGamesTest, ATreeSlotOffItsPictureIsRefusedWithItsPath) {
  SmallBundle bundle;
  bundle.visit()["interest_points"][0]["game"] = json::parse(R"({
    "scene": "Tree One", "kind": "tree", "parameters": {
      "introduction_key": "p1_quiz_intro", "end_key": "p1_quiz_end",
      "picture": "pictures/tree.png", "right_mark": "pictures/blazon.png",
      "wrong_mark": "pictures/blazon.png", "words": ["p1_a", "p1_b"],
      "slots": [{"position": [30, 40], "word": "p1_a"}, {"position": [5000, 5000], "word": "p1_b"}]
    }
  })");
  TemporaryFolder folder;
  bundle.WriteTo(folder);
  folder.Write("pictures/tree.png", SmallBundle::Png(60, 80));
  const BundleProblems problems = BundleChecker::Check(DirectoryBundleFiles(folder.path()));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].ToString(),
            "visit.json: interest_points[0].game.parameters.slots[1].position: is off the tree "
            "picture (60 × 80 pixels); positions are pixels from its top-left corner");
}

}  // namespace
}  // namespace hv
