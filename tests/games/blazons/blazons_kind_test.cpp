/*
 * Exercises the reading of the blazon game's parameters from JSON, where the rules for one member
 * can depend on another: the index of the right blazon decides which blazons need a fail text, and
 * the number of blazons limits that index. A valid object is read and its text keys and pictures
 * are checked with their paths, then copies with one fault each must report it at the right place.
 */
#include "games/blazons/kind/blazons_kind.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "games/kind_reading.h"

namespace hv {
namespace {

using nlohmann::json;

// The middle blazon has no fail key, which is allowed only because `correct` is 1.
json ValidBlazons() {
  return {{"introduction_key", "z_intro"},
          {"end_key", "z_end"},
          {"validate_key", "z_validate"},
          {"blazons",
           {{{"picture", "b/1.png"}, {"fail_key", "z_fail1"}},
            {{"picture", "b/2.png"}},
            {{"picture", "b/3.png"}, {"fail_key", "z_fail3"}}}},
          {"correct", 1},
          {"disabled_colour", "#808080"},
          {"disabled_metallic", 0.1}};
}

BundleProblems Read(const json& parameters, std::shared_ptr<const GameParameters>* out = nullptr) {
  return test::ReadKindParameters(BlazonsKind::Instance(), parameters, out);
}

TEST(BlazonsKindTest, TheRightBlazonNeedsNoFailTextAndTheOthersDo) {
  std::shared_ptr<const GameParameters> read;
  ASSERT_TRUE(Read(ValidBlazons(), &read).empty());
  const auto& game = dynamic_cast<const BlazonsParameters&>(*read);
  ASSERT_EQ(game.blazons.size(), 3u);
  EXPECT_EQ(game.correct, 1);
  EXPECT_EQ(game.blazons[2].fail_key, "z_fail3");
  EXPECT_FLOAT_EQ(game.disabled_metallic, 0.1f);
  const auto keys = BlazonsKind::Instance().TextKeys(game);
  // Three keys belong to the game itself and two to the wrong blazons. The right blazon adds none,
  // so the last entry, index 4, comes from blazon 2.
  ASSERT_EQ(keys.size(), 5u);
  EXPECT_EQ(keys[4].path, "blazons[2].fail_key");
  EXPECT_EQ(BlazonsKind::Instance().Pictures(game)[1].path, "blazons[1].picture");
}

TEST(BlazonsKindTest, ReportsEachFaultWithItsPath) {
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* path;
    const char* message;
  };
  // The index counts from 0, so with three blazons the value 3 is just past the end.
  const Case cases[] = {
      {"a wrong blazon without its text", [](json& p) { p["blazons"][0].erase("fail_key"); },
       "game.parameters.blazons[0].fail_key", "is missing"},
      {"the right one out of range", [](json& p) { p["correct"] = 3; }, "game.parameters.correct",
       "outside 0 to 2"},
      {"one blazon",
       [](json& p) {
         p["blazons"] = {{{"picture", "b/1.png"}}};
         // The index moves to 0 as well, since the original 1 would be out of range for a single
         // blazon and add a second problem.
         p["correct"] = 0;
       },
       "game.parameters.blazons", "needs 2 to 8 blazons, has 1"},
      {"a blazon that is a picture", [](json& p) { p["blazons"][2] = "b/3.png"; },
       "game.parameters.blazons[2]", "must be an object, not a string"},
      {"a misspelt member of a blazon", [](json& p) { p["blazons"][1]["pictur"] = "x.png"; },
       "game.parameters.blazons[1].pictur", "not a known member"},
      {"metallic beyond 1", [](json& p) { p["disabled_metallic"] = 1.5; },
       "game.parameters.disabled_metallic", "outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps one fault from carrying over into the next.
    json parameters = ValidBlazons();
    c.spoil(parameters);
    test::ExpectOneProblem(Read(parameters), c.path, c.message);
  }
}

}  // namespace
}  // namespace hv
