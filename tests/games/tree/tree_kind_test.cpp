/*
 * Checks that the tree game's parameters are read from a visit's JSON and that a faulty set is
 * reported with the path of the fault. Read wraps the JSON in a BundleJsonObject that writes into
 * a problem list, lets the kind read it, and returns the list. The table test breaks one thing at
 * a time in a good set and expects a single problem.
 */
#include "games/tree/kind/tree_kind.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "authoring/bundle_json_object.h"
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
      {"no position", [](json& p) { p["slots"][0].erase("position"); }, at + ".slots[0].position",
       "missing"},
      {"no mark", [](json& p) { p.erase("wrong_mark"); }, at + ".wrong_mark", "missing"},
      {"a misspelt member", [](json& p) { p["slots"][0]["wrod"] = "roots"; }, at + ".slots[0].wrod",
       "not a known member"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh set for each case, so that changes do not add up.
    json parameters = GoodParameters();
    c.change(parameters);
    test::ExpectOneProblem(Read(parameters), c.path, c.message);
  }
}

}  // namespace
}  // namespace hv::test
