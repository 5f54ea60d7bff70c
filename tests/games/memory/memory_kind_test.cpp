#include "games/memory/kind/memory_kind.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <utility>

#include "games/kind_reading.h"
#include "games/memory/kind/memory_board_layout.h"

namespace hv {
namespace {

using nlohmann::json;

// Three pairs make six cards, which is why 6 is the upper limit for columns in the fault cases.
// Digit 7 gets the frames digits/7a.png, digits/7b.png and digits/7c.png.
json ValidMemory() {
  json digits = json::array();
  for (int d = 0; d < 10; ++d) {
    std::string base = "digits/" + std::to_string(d);
    digits.push_back({base + "a.png", base + "b.png", base + "c.png"});
  }
  return {{"introduction_key", "m_intro"},
          {"fail_key", "m_fail"},
          {"end_key", "m_end"},
          {"pairs", {"cards/1.png", "cards/2.png", "cards/3.png"}},
          {"card_back", "cards/back.png"},
          {"columns", 3},
          {"time_limit", 95},
          {"digits", digits}};
}

BundleProblems Read(const json& parameters, std::shared_ptr<const GameParameters>* out = nullptr) {
  return test::ReadKindParameters(MemoryKind::Instance(), parameters, out);
}

TEST(MemoryKindTest, ReadsPairsBoardTimeAndDigitsAndNamesWhatTheyUse) {
  std::shared_ptr<const GameParameters> read;
  ASSERT_TRUE(Read(ValidMemory(), &read).empty());
  const auto& memory = dynamic_cast<const MemoryParameters&>(*read);
  EXPECT_EQ(memory.pairs.size(), 3u);
  EXPECT_EQ(memory.columns, 3);
  EXPECT_EQ(memory.time_limit, 95);
  ASSERT_EQ(memory.digits.size(), 10u);
  EXPECT_EQ(memory.digits[7][2], "digits/7c.png");

  const auto pictures = MemoryKind::Instance().Pictures(memory);
  ASSERT_EQ(pictures.size(), 3u + 1 + 30);
  EXPECT_EQ(pictures[3].value, "cards/back.png");
  EXPECT_EQ(pictures.back().path, "digits[9][2]");
  const auto keys = MemoryKind::Instance().TextKeys(memory);
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[1].path, "fail_key");
  EXPECT_TRUE(memory.face_keys.empty()) << "faces are read only when the bundle words them";
}

// The words a screen reader reads for each face are checked like the game's other texts.
TEST(MemoryKindTest, ReadsTheFacesWordsAsTextKeysOfTheirPairs) {
  json parameters = ValidMemory();
  parameters["face_keys"] = {"face_barrel", "face_press", "face_cask"};
  std::shared_ptr<const GameParameters> read;
  ASSERT_TRUE(Read(parameters, &read).empty());
  const auto& memory = dynamic_cast<const MemoryParameters&>(*read);
  EXPECT_EQ(memory.face_keys[1], "face_press");
  const auto keys = MemoryKind::Instance().TextKeys(memory);
  ASSERT_EQ(keys.size(), 6u);
  EXPECT_EQ(keys[5].value, "face_cask");
  EXPECT_EQ(keys[5].path, "face_keys[2]");
}

// The smallest cards that pass: seven pairs in one column (49 px wide), and nine pairs, refused
// in one column, once laid out in two.
TEST(MemoryKindTest, TallBoardsPassWhileTheirCardsStayLargeEnoughToTap) {
  for (auto [pairs, columns] : {std::pair{7, 1}, std::pair{9, 2}}) {
    json parameters = ValidMemory();
    parameters["pairs"] = json::array();
    for (int i = 0; i < pairs; ++i) {
      parameters["pairs"].push_back("cards/" + std::to_string(i) + ".png");
    }
    parameters["columns"] = columns;
    EXPECT_TRUE(Read(parameters).empty()) << pairs << " pairs in " << columns << " columns";
    EXPECT_GE(MemoryBoardLayout(2 * pairs, columns).CardPixels().x, 44);
  }
}

TEST(MemoryKindTest, ReportsEachFaultWithItsPath) {
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* path;
    const char* message;
  };
  const Case cases[] = {
      {"one pair",
       [](json& p) {
         p["pairs"] = {"cards/1.png"};
         p["columns"] = 2;
       },
       "game.parameters.pairs", "needs 2 to 12 pairs, has 1"},
      {"thirteen pairs",
       [](json& p) {
         p["pairs"] = json::array();
         for (int i = 0; i < 13; ++i) p["pairs"].push_back("cards/" + std::to_string(i) + ".png");
         p["columns"] = 4;
       },
       "game.parameters.pairs", "needs 2 to 12 pairs, has 13"},
      {"a picture twice", [](json& p) { p["pairs"][2] = "cards/1.png"; },
       "game.parameters.pairs[2]", "the same picture as game.parameters.pairs[0]"},
      {"a pair outside the bundle", [](json& p) { p["pairs"][1] = "../secret.png"; },
       "game.parameters.pairs[1]", "not a path inside the bundle"},
      {"more columns than cards", [](json& p) { p["columns"] = 7; }, "game.parameters.columns",
       "outside 1 to 6"},
      // No count of pairs to bound the columns by: the pairs alone are reported.
      {"no pairs", [](json& p) { p["pairs"] = json::array(); }, "game.parameters.pairs",
       "needs 2 to 12 pairs, has 0"},
      {"cards too small to tap",
       [](json& p) {
         p["pairs"] = json::array();
         for (int i = 0; i < 12; ++i) p["pairs"].push_back("cards/" + std::to_string(i) + ".png");
         p["columns"] = 1;
       },
       "game.parameters.columns", "24 cards in 1 column come out 28 × 40 pixels"},
      {"eight pairs in a column",
       [](json& p) {
         p["pairs"] = json::array();
         for (int i = 0; i < 8; ++i) p["pairs"].push_back("cards/" + std::to_string(i) + ".png");
         p["columns"] = 1;
       },
       "game.parameters.columns", "too small to tap"},
      {"no time", [](json& p) { p["time_limit"] = 0; }, "game.parameters.time_limit",
       "outside 1 to 5999"},
      {"beyond 99:59", [](json& p) { p["time_limit"] = 6000; }, "game.parameters.time_limit",
       "outside 1 to 5999"},
      {"nine digits", [](json& p) { p["digits"].erase(9); }, "game.parameters.digits",
       "one entry per digit value 0 to 9, has 9"},
      {"a digit of two frames",
       [](json& p) {
         p["digits"][4] = {"a.png", "b.png"};
       },
       "game.parameters.digits[4]", "at least 3 pictures"},
      {"a digit that is a picture", [](json& p) { p["digits"][0] = "zero.png"; },
       "game.parameters.digits[0]", "must be an array of pictures, not a string"},
      {"a frame that is a number", [](json& p) { p["digits"][3][1] = 3; },
       "game.parameters.digits[3][1]", "must be a picture path"},
      {"no card back", [](json& p) { p.erase("card_back"); }, "game.parameters.card_back",
       "is missing"},
      {"misspelt member", [](json& p) { p["colums"] = 3; }, "game.parameters.colums",
       "not a known member"},
      {"a face for two pairs of three",
       [](json& p) {
         p["face_keys"] = {"f1", "f2"};
       },
       "game.parameters.face_keys", "needs one text key per pair (3), has 2"},
      {"faces that are one key", [](json& p) { p["face_keys"] = "f1"; },
       "game.parameters.face_keys", "must be an array"},
      {"a face that is no key",
       [](json& p) {
         p["face_keys"] = {"f1", "", "f3"};
       },
       "game.parameters.face_keys[1]", "must not be empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json parameters = ValidMemory();
    c.spoil(parameters);
    test::ExpectOneProblem(Read(parameters), c.path, c.message);
  }
}

}  // namespace
}  // namespace hv
