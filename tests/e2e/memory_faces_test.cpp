// What a screen reader reads of a memory card whose bundle words its faces: its number while it
// lies face down, its number and its face once turned.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/demo_run_test.h"
#include "e2e/in_process_run.h"
#include "e2e/visit_program.h"
#include "support/temp_folder.h"

namespace hv::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class MemoryFacesTest : public DemoRunTest {};

void Append(const std::filesystem::path& file, const std::string& lines) {
  std::ofstream out(file, std::ios::app);
  out << lines;
}

TEST_F(MemoryFacesTest, ACardIsReadWithItsFaceOnlyWhileTheFaceShows) {
  TempFolder temp;
  const std::filesystem::path folder = temp / "cellar";
  ASSERT_EQ(RunVisitProgram({"new", folder.string(), "--kinds", "memory"}).status, 0);
  nlohmann::json visit = nlohmann::json::parse(TempFolder::Read(folder / "visit.json"));
  nlohmann::json& parameters = visit["interest_points"][0]["game"]["parameters"];
  ASSERT_EQ(parameters["pairs"].size(), 3u);
  parameters["face_keys"] = {"face_barrel", "face_press", "face_cask"};
  std::ofstream(folder / "visit.json") << visit.dump(2);
  Append(folder / "resources/Languages/english.txt",
         "face_barrel=A barrel\nface_press=A wine press\nface_cask=A cask\n");
  Append(folder / "resources/Languages/french.txt",
         "face_barrel=Un tonneau\nface_press=Un pressoir\nface_cask=Un fût\n");
  ASSERT_EQ(RunVisitProgram({"check", folder.string()}).status, 0);

  RunOptions options = Options();
  options.bundle = folder.string();
  InProcessRun run(options);
  ASSERT_TRUE(run.started()) << run.Transcript();
  run.Settle();
  run.Do(
      "tap \"1\"\nframes 2\ntap InterestPoint:InterestPoint/Screen/Game\nframes 4\n"
      "tap 'Memory:Memory/Screen/Introduction/Start'\nframes 2\ntap 540 400");
  const std::string face_down = run.Do("a11y");
  EXPECT_THAT(face_down, HasSubstr("button \"Card 1\" at"));
  EXPECT_THAT(face_down, Not(HasSubstr("A wine press")));

  run.Do("tap 'Memory:Card 2a'\nframes 30");
  const std::string turned = run.Do("a11y");
  EXPECT_THAT(turned, HasSubstr(", A wine press\" pressed at"));
  EXPECT_THAT(turned, Not(HasSubstr("A barrel"))) << "the other cards still lie face down";
  EXPECT_THAT(run.Transcript(), Not(HasSubstr("[error]")));
}

}  // namespace
}  // namespace hv::test
