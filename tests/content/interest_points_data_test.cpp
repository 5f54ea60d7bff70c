/*
 * Round-trips randomly filled progress records through their JSON text: the text must be compact,
 * parse back to equal entries and match what the reusable text object produces.
 */
#include "content/interest_points_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "content/interest_points_data_text.h"

namespace hv {
namespace {

InterestPointsData RandomRecord(std::mt19937& random, std::size_t size) {
  std::bernoulli_distribution flag;
  std::uniform_int_distribution<std::int32_t> id(INT32_MIN, INT32_MAX);
  InterestPointsData data;
  for (std::size_t i = 0; i < size; ++i) {
    // Elements of a braced list are evaluated left to right, so a fixed seed gives the same record
    // on each run.
    data._interestPoints.push_back(
        {id(random), flag(random), flag(random), flag(random), flag(random), flag(random)});
  }
  return data;
}

TEST(InterestPointsDataTest, TextIsTheSerialisersCompactFormAndReadsBackTheSame) {
  std::mt19937 random(7);
  // One object serves all sizes in turn, growing and shrinking, so text left from an earlier
  // record must not leak into the next.
  InterestPointsDataText kept;
  for (std::size_t size : {0u, 1u, 5u, 3u, 40u, 40u, 2u}) {
    InterestPointsData data = RandomRecord(random, size);
    const std::string text = data.ToJson();
    // An ordered document dumped again by the library itself gives the same bytes.
    EXPECT_EQ(nlohmann::ordered_json::parse(text).dump(), text);
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos);
    EXPECT_EQ(kept.Text(data), text);
    std::string error;
    auto back = InterestPointsData::FromJson(text, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->_interestPoints, data._interestPoints);

    // One entry changed, as after a content change.
    if (size > 0) {
      data._interestPoints[size / 2]._gameCompleted ^= true;
      EXPECT_EQ(kept.Text(data), data.ToJson());
    }
  }
}

}  // namespace
}  // namespace hv
