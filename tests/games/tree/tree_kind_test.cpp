#include "games/tree/kind/tree_kind.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "authoring/bundle/bundle_json_object.h"
#include "games/kind_reading.h"

namespace hv::test {
namespace {

using json = nlohmann::json;
using ::testing::HasSubstr;

// "stone" is expected by no slot, which makes it the decoy. The set has to read without a problem,
// or the cases built from it would report more than their own fault.
json GoodParameters() {
  return json::parse(R"({
    "introduction_key": "intro", "end_key": "end", "picture": "pictures/tree.png",
    "right_mark": "pictures/right.png", "wrong_mark": "pictures/wrong.png",
    "words": ["roots", "trunk", "stone"],
    "slots": [{"position": [300, 700], "word": "roots"}, {"position": [300, 500], "word": "trunk"}]
  })");
}

BundleProblems Read(const json& parameters) {
  BundleProblems problems;
  BundleJsonObject object(&parameters, "interest_points[0].game.parameters", "visit.json",
                          problems);
  TreeKind::Instance().Read(object);
  // Has to follow the reading: a member the kind did not ask for, such as "wrod", only then stands
  // out as unknown.
  object.ReportUnknownMembers();
  return problems;
}

TEST(TreeKindTest, ATreeWithADecoyReadsCleanly) { EXPECT_TRUE(Read(GoodParameters()).empty()); }

TEST(TreeKindTest, ASlotThatCouldNeverBeRightIsReportedWithItsPath) {
  struct Case {
    const char* name;
    std::function<void(json&)> change;
    std::string path;
    std::string message;
  };
  const std::string at = "interest_points[0].game.parameters";
  const Case cases[] = {
      {"word not among the words", [](json& p) { p["slots"][1]["word"] = "leaves"; },
       at + ".slots[1].word", "\"leaves\" is not among the words"},
      {"two slots, one word", [](json& p) { p["slots"][1]["word"] = "roots"; },
       at + ".slots[1].word", "already expected by slots[0]"},
      {"a word twice", [](json& p) { p["words"][2] = "roots"; }, at + ".words[2]", "listed twice"},
      {"no slots", [](json& p) { p["slots"] = json::array(); }, at + ".slots",
       "needs at least one slot"},
      {"two slots at one point",
       [](json& p) {
         p["slots"][1]["position"] = {300, 700};
       },
       at + ".slots[1].position", "is the position of slots[0]"},
      {"no position", [](json& p) { p["slots"][0].erase("position"); }, at + ".slots[0].position",
       "missing"},
      {"no mark", [](json& p) { p.erase("wrong_mark"); }, at + ".wrong_mark", "missing"},
      {"a misspelt member", [](json& p) { p["slots"][0]["wrod"] = "roots"; }, at + ".slots[0].wrod",
       "not a known member"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json parameters = GoodParameters();
    c.change(parameters);
    test::ExpectOneProblem(Read(parameters), c.path, c.message);
  }
}

// Against the decoded tree picture (600 × 800 here), a slot must lie on it, edges included.
TEST(TreeKindTest, ASlotOffThePictureIsReportedWithThePictureSize) {
  struct Case {
    float x, y;
    bool on_picture;
  };
  const Case cases[] = {{300, 500, true}, {0, 0, true},    {600, 800, true}, {5000, 5000, false},
                        {-1, 10, false},  {10, -1, false}, {601, 10, false}, {10, 801, false}};
  const PictureSizeOf size_of = [](const std::string& path) -> std::optional<Vector2> {
    if (path == "pictures/tree.png") return Vector2{600, 800};
    return std::nullopt;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::pair{c.x, c.y}));
    json parameters = GoodParameters();
    parameters["slots"][1]["position"] = {c.x, c.y};
    std::shared_ptr<const GameParameters> read;
    ASSERT_TRUE(ReadKindParameters(TreeKind::Instance(), parameters, &read).empty());
    const std::vector<GameParameterProblem> problems =
        TreeKind::Instance().CheckOnPictures(*read, size_of);
    if (c.on_picture) {
      EXPECT_TRUE(problems.empty());
    } else {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_EQ(problems[0].path, "slots[1].position");
      EXPECT_THAT(problems[0].message, HasSubstr("is off the tree picture (600 × 800 pixels)"));
    }
  }
  // A picture that did not decode was reported already: nothing more to say.
  json parameters = GoodParameters();
  parameters["picture"] = "pictures/broken.png";
  parameters["slots"][1]["position"] = {5000, 5000};
  std::shared_ptr<const GameParameters> read;
  ReadKindParameters(TreeKind::Instance(), parameters, &read);
  EXPECT_TRUE(TreeKind::Instance().CheckOnPictures(*read, size_of).empty());
}

}  // namespace
}  // namespace hv::test
