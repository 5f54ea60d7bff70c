#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "authoring/bundle/game_kinds.h"
#include "e2e/visit_program.h"
#include "support/temp_folder.h"

namespace hv::test {
namespace {

using ::testing::HasSubstr;

// The last `state` line of a transcript.
nlohmann::json LastState(const std::string& output) {
  std::istringstream lines(output);
  std::string line, last;
  while (std::getline(lines, line)) {
    if (line.rfind("{\"commentary\"", 0) == 0) last = line;
  }
  return last.empty() ? nlohmann::json() : nlohmann::json::parse(last);
}

TEST(StarterWalkTest, AStarterWithEveryKindChecksAndItsWalkWinsEveryGame) {
  TempFolder temp;
  const std::string folder = (temp / "every-kind").string();
  VisitOutcome made = RunVisitProgram({"new", folder, "--all-kinds"});
  ASSERT_EQ(made.status, 0) << made.output;
  EXPECT_THAT(made.output, HasSubstr("--script " + folder + "/walk.script"));

  const std::size_t kinds = GameKinds::All().size();
  VisitOutcome checked = RunVisitProgram({"check", folder});
  EXPECT_EQ(checked.status, 0) << checked.output;
  EXPECT_EQ(checked.output, folder + ": sound, " + std::to_string(kinds) + " interest points\n");

  TempFolder data;
  VisitOutcome run =
      RunVisitProgram({"run", "--bundle", folder, "--data", data.path().string(),
                       "--system-language", "English", "--script", folder + "/walk.script"},
                      "", Drawing::kThroughGl);
  ASSERT_EQ(run.status, 0) << run.output;
  const nlohmann::json state = LastState(run.output);
  ASSERT_TRUE(state.is_object()) << run.output;
  ASSERT_EQ(state["interest_points"].size(), kinds);
  for (const nlohmann::json& point : state["interest_points"]) {
    EXPECT_TRUE(point["game_completed"].get<bool>()) << point.dump();
  }
  // The walk taps by element paths, so it wins in French too.
  TempFolder french;
  VisitOutcome in_french =
      RunVisitProgram({"run", "--bundle", folder, "--data", french.path().string(),
                       "--system-language", "French", "--script", folder + "/walk.script"},
                      "", Drawing::kThroughGl);
  ASSERT_EQ(in_french.status, 0) << in_french.output;
  // Held in a local: a range-for over a member of a temporary reads freed memory.
  const nlohmann::json french_state = LastState(in_french.output);
  ASSERT_EQ(french_state["interest_points"].size(), kinds) << in_french.output;
  for (const nlohmann::json& point : french_state["interest_points"]) {
    EXPECT_TRUE(point["game_completed"].get<bool>()) << point.dump();
  }
}

TEST(StarterWalkTest, KindsAreTakenInTheirOrderAndAWrongListIsAUsageError) {
  TempFolder temp;
  const std::string folder = (temp / "two").string();
  VisitOutcome made = RunVisitProgram({"new", folder, "--kinds", "tree,puzzle"});
  ASSERT_EQ(made.status, 0) << made.output;
  const nlohmann::json visit = nlohmann::json::parse(TempFolder::Read(temp / "two" / "visit.json"));
  ASSERT_EQ(visit["interest_points"].size(), 2u);
  EXPECT_EQ(visit["interest_points"][0]["game"]["kind"], "tree");
  EXPECT_EQ(visit["interest_points"][1]["game"]["kind"], "puzzle");
  EXPECT_EQ(RunVisitProgram({"check", folder}).status, 0);

  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{"--kinds", "quiz,puzle"}, "\"puzle\" is not a known game kind (quiz, memory"},
      {{"--kinds", "quiz,quiz"}, "names \"quiz\" twice"},
      {{"--kinds", "quiz", "--all-kinds"}, "excludes"},
  };
  for (const Case& c : cases) {
    const std::string refused = (temp / "refused").string();
    std::vector<std::string> arguments = {"new", refused};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    VisitOutcome outcome = RunVisitProgram(arguments);
    EXPECT_EQ(outcome.status, 2) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(c.message));
    // Nothing is written for a refused list.
    EXPECT_FALSE(std::filesystem::exists(temp / "refused")) << c.message;
  }
}

}  // namespace
}  // namespace hv::test
