#include "games/puzzle/kind/puzzle_kind.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "authoring/bundle/bundle_json_object.h"

namespace hv::test {
namespace {

using json = nlohmann::json;
using ::testing::HasSubstr;

json GoodParameters() {
  return json::parse(R"({
    "introduction_key": "intro", "fail_key": "fail", "end_key": "end",
    "picture": "pictures/window.png", "rows": 2, "columns": 3
  })");
}

// Unknown members can be reported only after the kind has read the object, since what it asked for
// is what counts as known. The cast is unchecked and relies on the puzzle kind returning
// PuzzleParameters.
struct Read {
  explicit Read(const json& parameters) {
    BundleJsonObject object(&parameters, "interest_points[0].game.parameters", "visit.json",
                            problems);
    puzzle = std::static_pointer_cast<const PuzzleParameters>(PuzzleKind::Instance().Read(object));
    object.ReportUnknownMembers();
  }
  BundleProblems problems;
  std::shared_ptr<const PuzzleParameters> puzzle;
};

// Two rows of three give six pieces, and `movable`, absent from the first set, reads as true.
TEST(PuzzleKindTest, APictureIsCutIntoRowsTimesColumnsOrItsPiecesAreListed) {
  Read cut(GoodParameters());
  EXPECT_TRUE(cut.problems.empty());
  EXPECT_EQ(cut.puzzle->PieceCount(), 6);
  EXPECT_TRUE(cut.puzzle->movable);

  json parameters = GoodParameters();
  // The two forms exclude each other, so the picture goes before the pieces are listed, and the
  // board shrinks to 1 x 2 to match two pieces.
  parameters.erase("picture");
  parameters["rows"] = 1;
  parameters["columns"] = 2;
  parameters["movable"] = false;
  parameters["pieces"] = {{{"picture", "pictures/left.png"}}, {{"picture", "pictures/right.png"}}};
  Read listed(parameters);
  EXPECT_TRUE(listed.problems.empty());
  EXPECT_EQ(listed.puzzle->pieces,
            (std::vector<std::string>{"pictures/left.png", "pictures/right.png"}));
  EXPECT_FALSE(listed.puzzle->movable);
  EXPECT_EQ(PuzzleKind::Instance().Pictures(*listed.puzzle).back().path, "pieces[1].picture");
}

TEST(PuzzleKindTest, AnUnplayablePuzzleIsReportedWithItsPath) {
  struct Case {
    const char* name;
    std::function<void(json&)> change;
    std::string path;
    std::string message;
  };
  const std::string at = "interest_points[0].game.parameters";
  const Case cases[] = {
      {"one piece",
       [](json& p) {
         p["rows"] = 1;
         p["columns"] = 1;
       },
       at, "a puzzle needs at least two"},
      {"too many rows", [](json& p) { p["rows"] = 7; }, at + ".rows", "outside 1 to 6"},
      // A refused side says so alone: it is not counted as one row of pieces.
      {"a hundred rows, one column",
       [](json& p) {
         p["rows"] = 100;
         p["columns"] = 1;
       },
       at + ".rows", "outside 1 to 6"},
      {"a hundred columns, listed pieces",
       [](json& p) {
         p.erase("picture");
         p["columns"] = 100;
         p["pieces"] = {{{"picture", "a.png"}}, {{"picture", "b.png"}}};
       },
       at + ".columns", "outside 1 to 6"},
      {"no picture", [](json& p) { p.erase("picture"); }, at, "needs \"picture\""},
      {"both", [](json& p) { p["pieces"] = json::array(); }, at, "has both"},
      {"pieces short of the board",
       [](json& p) {
         p.erase("picture");
         p["pieces"] = {{{"picture", "a.png"}}, {{"picture", "b.png"}}};
       },
       at + ".pieces", "has 2 pieces, but rows x columns is 6"},
      {"movable not a flag", [](json& p) { p["movable"] = "yes"; }, at + ".movable",
       "must be true or false"},
      {"unsafe picture", [](json& p) { p["picture"] = "../secret.png"; }, at + ".picture",
       "not a path inside the bundle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json parameters = GoodParameters();
    c.change(parameters);
    Read read(parameters);
    ASSERT_EQ(read.problems.size(), 1u)
        << (read.problems.empty() ? "" : read.problems.back().ToString());
    EXPECT_EQ(read.problems[0].path, c.path);
    EXPECT_THAT(read.problems[0].message, HasSubstr(c.message));
  }
}

}  // namespace
}  // namespace hv::test
