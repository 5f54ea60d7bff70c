#include "games/word_search/kind/word_search_kind.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "authoring/bundle/bundle_json_object.h"
#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"

namespace hv::test {
namespace {

using json = nlohmann::json;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A winnable search: five words, none crossing another.
json GoodParameters() {
  // The five words lie on separate tiles: LAINE, SOIE, ÉTÉ and FIL start their rows, and EZ runs
  // down the last column from row 2 to row 3. With five words, a case can spoil one and still
  // leave the four that a win needs.
  return json::parse(R"({
    "introduction_key": "intro", "end_key": "end",
    "grid": ["LAINE", "SOIEX", "ÉTÉFE", "FILQZ"],
    "words": ["LAINE", "SOIE", "ÉTÉ", "FIL", "EZ"]
  })");
}

BundleProblems Read(const json& parameters) {
  BundleProblems problems;
  BundleJsonObject object(&parameters, "interest_points[0].game.parameters", "visit.json",
                          problems);
  WordSearchKind::Instance().Read(object);
  object.ReportUnknownMembers();
  return problems;
}

TEST(WordSearchKindTest, AGoodSearchReadsWithItsLettersAccentsIncluded) {
  json parameters = GoodParameters();
  parameters["time_limit"] = 90;
  parameters["fail_key"] = "fail";
  parameters["found_colour"] = "#00FF00";
  BundleProblems problems;
  BundleJsonObject object(&parameters, "p", "visit.json", problems);
  // Read returns a pointer to the general parameter type. The static cast has no check at run time
  // and relies on this kind producing WordSearchParameters.
  auto read =
      std::static_pointer_cast<const WordSearchParameters>(WordSearchKind::Instance().Read(object));
  object.ReportUnknownMembers();
  EXPECT_THAT(problems, IsEmpty());
  ASSERT_EQ(read->grid.size(), 4u);
  // A row is split into letters, not bytes: ÉTÉFE is seven bytes in UTF-8 but gives five entries.
  EXPECT_EQ(read->grid[2], (std::vector<std::string>{"É", "T", "É", "F", "E"}));
  EXPECT_EQ(read->time_limit, 90);
  // The two-digit pairs are scaled to 0 to 1, so FF becomes 1, and alpha is 1 when the text gives
  // none.
  EXPECT_EQ(read->found_colour, (Color{0, 1, 0, 1}));
}

TEST(WordSearchKindTest, WhatWouldMakeTheGameImpossibleToWinIsReportedWithItsPath) {
  struct Case {
    const char* name;
    std::function<void(json&)> change;
    std::string path;
    std::string message;
  };
  const std::string at = "interest_points[0].game.parameters";
  const Case cases[] = {
      {"not in the grid", [](json& p) { p["words"][3] = "FIN"; }, at + ".words[3]",
       "\"FIN\" cannot be read in a straight line"},
      // Letters in the grid, but not in a line.
      {"bent", [](json& p) { p["words"][3] = "FIS"; }, at + ".words[3]", "straight line"},
      {"three words",
       [](json& p) {
         p["words"] = {"LAINE", "SOIE", "FIL"};
       },
       at + ".words", "has 3 different words"},
      {"a word twice", [](json& p) { p["words"][4] = "FIL"; }, at + ".words[4]",
       "\"FIL\" is listed twice"},
      {"crossing words",
       [](json& p) {
         p["words"] = {"LAINE", "LSÉF", "IIÉL", "NEFQ"};
       },
       at + ".words", "no four of the words can be found together"},
      {"rows of different lengths", [](json& p) { p["grid"][1] = "SOIE"; }, at + ".grid[1]",
       "has 4 letters, but the first row has 5"},
      {"a combining accent", [](json& p) { p["grid"][2] = "E\u0301TÉF"; }, at + ".grid[2]",
       "letter 2 is a combining accent"},
      // A bad letter is the row's one problem: its length is not held against the other rows.
      {"a combining accent in the first row", [](json& p) { p["grid"][0] = "LA\u0301INE"; },
       at + ".grid[0]", "letter 3 is a combining accent"},
      // Thirteen single letters, each in the grid: more than the list under it shows.
      {"thirteen words",
       [](json& p) {
         p["words"] = {"L", "A", "I", "N", "E", "S", "O", "X", "É", "T", "F", "Q", "Z"};
       },
       at + ".words", "has 13 words: the list under the grid shows at most 12"},
      {"a space", [](json& p) { p["grid"][3] = "FIL Z"; }, at + ".grid[3]", "letter 4 is a space"},
      {"too wide", [](json& p) { p["grid"][3] = "ABCDEFGHIJKLM"; }, at + ".grid[3]",
       "has 13 letters: a row has 1 to 12"},
      {"no grid", [](json& p) { p["grid"] = json::array(); }, at + ".grid", "has 0 rows"},
      {"time limit without fail text", [](json& p) { p["time_limit"] = 60; }, at + ".fail_key",
       "is missing"},
      {"time limit too short",
       [](json& p) {
         p["time_limit"] = 5;
         p["fail_key"] = "fail";
       },
       at + ".time_limit", "outside 10 to 3600"},
      {"bad colour", [](json& p) { p["tile_colour"] = "blue"; }, at + ".tile_colour", "colour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json parameters = GoodParameters();
    c.change(parameters);
    BundleProblems problems = Read(parameters);
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems.back().ToString());
    EXPECT_EQ(problems[0].file, "visit.json");
    EXPECT_EQ(problems[0].path, c.path);
    EXPECT_THAT(problems[0].message, HasSubstr(c.message));
  }
}

// Past a bad first row, the rows keep the length of the first good one.
TEST(WordSearchKindTest, RowsAreMeasuredAgainstTheFirstGoodRow) {
  json parameters = GoodParameters();
  parameters["grid"][0] = "LA\u0301INE";
  parameters["grid"][2] = "ÉTÉF";
  const BundleProblems problems = Read(parameters);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[1].path, "interest_points[0].game.parameters.grid[2]");
  EXPECT_EQ(problems[1].message,
            "has 4 letters, but interest_points[0].game.parameters.grid[1] has 5");
}

TEST(WordSearchKindTest, PlacementsReadEveryWayAlongRowsColumnsAndDiagonals) {
  const std::vector<std::vector<std::string>> grid = {
      {"A", "B", "C"}, {"D", "E", "F"}, {"G", "H", "I"}};
  struct Case {
    std::vector<std::string> word;
    std::vector<std::vector<int>> placements;
  };
  const Case cases[] = {
      {{"A", "B", "C"}, {{0, 1, 2}}},
      {{"C", "B", "A"}, {{2, 1, 0}}},
      {{"G", "D", "A"}, {{6, 3, 0}}},
      {{"I", "E", "A"}, {{8, 4, 0}}},
      {{"C", "E", "G"}, {{2, 4, 6}}},
      {{"A", "E", "C"}, {}},
      {{"E"}, {{4}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WordSearchKind::Placements(grid, c.word), c.placements)
        << ::testing::PrintToString(c.word);
  }
}

// The check of the demo bundle itself names the file and the path of a broken search.
TEST(WordSearchKindTest, TheBundleCheckNamesTheFileAndPathOfAnUnwinnableSearch) {
  json visit = json::parse(*DemoBundleFiles().Read("visit.json"));
  std::size_t index = 0;
  for (; index < visit["interest_points"].size(); ++index) {
    if (visit["interest_points"][index]["game"]["kind"] == "word_search") break;
  }
  // An index equal to the size means the loop ran out without meeting a word search.
  ASSERT_LT(index, visit["interest_points"].size()) << "the demo has a word search";
  visit["interest_points"][index]["game"]["parameters"]["words"][0] = "LAINES";
  // The loader takes text, so the edited tree is written out again first.
  LoadedBundle loaded = BundleLoader::Parse(visit.dump());
  ASSERT_EQ(loaded.problems.size(), 1u);
  EXPECT_EQ(loaded.problems[0].ToString(),
            "visit.json: interest_points[" + std::to_string(index) +
                "].game.parameters.words[0]: \"LAINES\" cannot be read in a straight line in the "
                "grid (along a row, a column or a diagonal, either way)");
}

}  // namespace
}  // namespace hv::test
