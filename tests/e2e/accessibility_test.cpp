// What a screen reader reads of the demo's main screens, step by step along one visit, as the
// `a11y` script command prints it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "e2e/demo_run_test.h"
#include "e2e/in_process_run.h"
#include "platform/core/static_event_registry.h"
#include "support/temp_folder.h"

namespace hv::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using DemoAccessibilityTest = DemoRunTest;

TEST_F(DemoAccessibilityTest, EachMainScreenReadsItsElementsByRoleNameAndState) {
  struct Step {
    const char* screen;
    const char* script;  // run before `a11y`
    std::vector<std::string> read;
    std::vector<std::string> not_read;
    // The tree's first line: the header is read before the screen under it.
    const char* first = "";
  };
  const std::vector<Step> steps = {
      {"the map",
       "",
       {"button \"1, The Orvèle Gate\" at 425,228 140x140\n",
        "button \"12, The Hospital Orchard\" at", "button \"Back\" disabled at 20,1750 140x140\n",
        "heading \"Orvelanne\" at", "text \"Town map\" at", "button \"List of places\" at",
        "button \"Settings\" at"},
       {"button \"\"", "Places of the visit"},
       "button \"Back\" disabled at"},
      {"the list over the map",
       "tap Header:Header/Bar/List\nwait 1",
       {"dialog \"Places of the visit\" at", "  text \"Places of the visit\" at", "  list \"\" at",
        "    button \"The Orvèle Gate, 1\" at", "    button \"The Hospital Orchard, 12\" at",
        "button \"List of places\" at"},
       // The map under the list and the veil that closes it are not read.
       {"button \"1, The Orvèle Gate\"", "button \"\""}},
      {"the settings",
       "tap Header:Header/Bar/List\nwait 1\ntap Header:Header/Bar/Settings\nwait 1",
       {"text \"Language\" at", "button \"Français\" at", "button \"English\" at",
        "button \"Battery saving (30 frames per second)\" selected at", "button \"Close\" at",
        "text \"Settings\" at", "button \"Back\" at"},
       {"button \"1, The Orvèle Gate\"", "disabled", "list \"\""},
       "button \"Back\" at"},
      {"an interest point's introduction",
       "tap \"Close\"\nwait 1\ntap \"1\"\nframes 1",
       {"button \"Introduction\" at", "button \"Game\" at", "text \"Halt, traveller! I am",
        // The commentary's player is described by its transcript, the text beside it.
        "button \"Listen\" described by \"Halt, traveller! I am the\u2026\" at",
        "button \"Back\" at", "heading \"1. The Orvèle Gate\" at", "text \"Introduction\" at"},
       {"button \"1, The Orvèle Gate\""}},
      {"the game's introduction",
       "tap \"Game\"\nframes 2",
       {"dialog \"\" at", "  text \"The gatekeeper blocks your way", "  button \"Start\" at"},
       {"said"}},
      {"the quiz",
       "tap \"Start\"\nframes 2",
       {"button \"At the sound of the curfew bell\" at", "button \"Confirm\" at",
        "heading \"1. The Orvèle Gate\" at"},
       {"button \"Start\""}},
      {"the quiz won",
       "tap \"At the sound of the curfew bell\"\ntap \"Confirm\"\nframes 2",
       {"dialog \"\" at", "  text \"Well answered!", "  button \"Back to the map\" at",
        // Said once, when the panel shows.
        "said \"Well answered! The gatekeeper bows"},
       {"button \"Confirm\""}},
      {"the won quiz, in French",
       "tap Header:Header/Bar/Settings\nwait 1\ntap \"Français\"\nwait 1\ntap \"Fermer\"\nwait 1",
       {"  text \"Bien répondu", "  button \"Retour au plan\" at", "button \"Retour\" at",
        "button \"Liste des lieux\" at", "button \"Réglages\" at"},
       {"Back to the map", "List of places", "text \"Langue\"", "said"}},
  };
  InProcessRun run(Options());
  ASSERT_TRUE(run.started()) << run.Transcript();
  run.Do("wait 2.5");
  for (const Step& step : steps) {
    if (*step.script) run.Do(step.script);
    const std::string read = run.Do("a11y");
    EXPECT_TRUE(read.starts_with(step.first)) << step.screen << ":\n" << read;
    for (const std::string& line : step.read) EXPECT_THAT(read, HasSubstr(line)) << step.screen;
    for (const std::string& line : step.not_read) {
      EXPECT_THAT(read, Not(HasSubstr(line))) << step.screen;
    }
  }
}

// A map point that is done says so, in the language shown; the progress file is one a
// visitor's earlier launch wrote.
TEST_F(DemoAccessibilityTest, AMapPointThatIsDoneReadsCompleted) {
  const auto count = BundleLoader::Load(DemoBundleFiles()).bundle.interest_points.size();
  std::string save = "{\"_interestPoints\":[";
  for (std::size_t id = 1; id <= count; ++id) {
    const char* done = id == 1 ? "true" : "false";
    if (id > 1) save += ",";
    save += "{\"_id\":" + std::to_string(id) + ",\"_introductionVisited\":" + done +
            ",\"_documentVisited\":" + done + ",\"_360Visited\":" + done +
            ",\"_gameVisited\":" + done + ",\"_gameCompleted\":" + done + "}";
  }
  std::ofstream(data_ / "save.txt") << save << "]}";
  InProcessRun run(Options());
  ASSERT_TRUE(run.started()) << run.Transcript();
  const std::string read = run.Do("wait 2.5\na11y");
  EXPECT_THAT(read, HasSubstr("button \"1, The Orvèle Gate, completed\" at"));
  EXPECT_THAT(read, HasSubstr("button \"2, The ramparts\" at"));
}

}  // namespace
}  // namespace hv::test
