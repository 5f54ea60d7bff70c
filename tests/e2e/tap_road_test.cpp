// The demo run end to end in process: the start-up, the road of a tap on a map button step by
// step with the progress file's bytes after each one, and what a second launch restores.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "e2e/demo_run_test.h"
#include "e2e/in_process_run.h"
#include "platform/backends/posix/posix_preference_store.h"
#include "platform/core/scene.h"
#include "platform/core/static_event_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "support/temp_folder.h"

namespace hv::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// One interest point's saved flags, in the file's order.
struct Flags {
  bool introduction = false;
  bool document = false;
  bool view = false;
  bool game = false;
  bool completed = false;
};

// The progress file of the demo's five interest points, written out by hand.
std::string DemoSave(const std::map<int, Flags>& points) {
  auto b = [](bool value) { return value ? "true" : "false"; };
  std::string text = "{\"_interestPoints\":[";
  // One entry per point of the demo, however many it has.
  const int count =
      static_cast<int>(BundleLoader::Load(DemoBundleFiles()).bundle.interest_points.size());
  for (int id = 1; id <= count; ++id) {
    const auto it = points.find(id);
    const Flags f = it == points.end() ? Flags{} : it->second;
    if (id > 1) text += ",";
    text += "{\"_id\":" + std::to_string(id) + ",\"_introductionVisited\":" + b(f.introduction) +
            ",\"_documentVisited\":" + b(f.document) + ",\"_360Visited\":" + b(f.view) +
            ",\"_gameVisited\":" + b(f.game) + ",\"_gameCompleted\":" + b(f.completed) + "}";
  }
  return text + "]}";
}

// Whether `lines` appear in `text` in this order.
::testing::AssertionResult InOrder(const std::string& text, const std::vector<std::string>& lines) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    const std::size_t found = text.find(line, at);
    if (found == std::string::npos) {
      return ::testing::AssertionFailure()
             << "\"" << line << "\" missing after offset " << at << " in:\n"
             << text;
    }
    at = found + line.size();
  }
  return ::testing::AssertionSuccess();
}

TEST_F(DemoRunTest, StartUpLoadsTheLanguageFetchesThePublishedFilesAndWritesNoProgress) {
  InProcessRun run(Options());
  ASSERT_TRUE(run.started()) << run.Transcript();
  run.Settle();
  // The language is loaded as the assets are made, before the first frame.
  const std::string startup = run.Transcript();
  EXPECT_TRUE(InOrder(startup, {
                                   "[info] Language changed to: ENGLISH\n",
                                   "[info] http://127.0.0.1:8080/Languages/getAllEnabled/\n",
                                   "[info] Creating languages folder\n",
                                   "[info] Language changed to: ENGLISH\n",
                               }));
  EXPECT_THAT(startup, Not(HasSubstr("[error]")));
  EXPECT_THAT(startup, Not(HasSubstr("[warning]")));

  // The resident scenes are loaded next to the map, which is the active scene.
  SceneManager& scenes = run.command().engine().scenes();
  for (const char* scene :
       {"Main", "Header", "InterestPoint", "360", "Document", "Introduction", "Settings"}) {
    EXPECT_TRUE(scenes.IsLoaded(scene)) << scene;
  }
  ASSERT_NE(scenes.active_scene(), nullptr);
  EXPECT_EQ(scenes.active_scene()->name(), "Main");

  const nlohmann::json state = run.State();
  EXPECT_EQ(state["map_shown"], true);
  EXPECT_TRUE(state["interest_point"].is_null());
  EXPECT_EQ(state["language"], "english");
  EXPECT_EQ(state["title"], "Orvelanne");
  EXPECT_EQ(state["subtitle"], "Town map");
  EXPECT_THAT(run.ShownLine("Main:Map/Point 1"), HasSubstr("pressable=True"));

  // Both language files came from the bundle's published files, with their versions stored.
  for (const char* language : {"french", "english"}) {
    EXPECT_EQ(ReadFileBytes(data_ / "Languages" / language),
              *DemoBundleFiles().Read(std::string("resources/Languages/") + language + ".txt"))
        << language;
  }
  PosixPreferenceStore preferences(data_ / RunCommand::kPreferenceFile);
  for (const BundleLanguageVersion& published :
       BundleLoader::Load(DemoBundleFiles()).bundle.languages.versions) {
    EXPECT_EQ(preferences.GetInt(published.name, -1), published.version) << published.name;
  }
  // Restoring the progress of a fresh install writes nothing.
  EXPECT_FALSE(std::filesystem::exists(data_ / "save.txt"));
}

TEST_F(DemoRunTest, TapOnAMapButtonFollowsTheRoadWithAProgressWriteAtEachContent) {
  InProcessRun run(Options());
  ASSERT_TRUE(run.started()) << run.Transcript();
  run.Settle();
  SceneManager& scenes = run.command().engine().scenes();
  const std::string game_button = "InterestPoint:InterestPoint/Screen/Game";

  // Steps 1 to 5: the slot opens the interest point on its introduction; the game scene's
  // load has begun and locks the game button.
  std::string out = run.Do("tap \"1\"");
  EXPECT_EQ(out, "[info] CurrentContent: Current Intro 1 (ContentIntroduction)\n");
  EXPECT_EQ(Save(), DemoSave({{1, {.introduction = true}}}));
  nlohmann::json state = run.State();
  EXPECT_EQ(state["interest_point"], 1);
  EXPECT_EQ(state["content"], "Introduction");
  EXPECT_EQ(state["map_shown"], false);
  EXPECT_EQ(state["title"], "1. The Orvèle Gate");
  EXPECT_EQ(state["subtitle"], "Introduction");
  EXPECT_THAT(run.ShownLine("InterestPoint:InterestPoint/Screen/Introduction"),
              HasSubstr("pressable=True"));
  EXPECT_THAT(run.ShownLine("Header:Header/Bar/Back"), HasSubstr("pressable=True"));
  EXPECT_THAT(run.ShownLine(game_button), HasSubstr("pressable=False"));
  EXPECT_EQ(run.ShownLine("Main:Map"), "");

  // Step 6: once the game scene is in, the end of that frame unlocks the button.
  run.Do("frames 1");
  EXPECT_TRUE(scenes.IsLoaded("Quiz Gate"));
  EXPECT_THAT(run.ShownLine(game_button), HasSubstr("pressable=True"));

  // Step 7: each content button leaves the current content and opens its own.
  struct Step {
    std::string tap;
    std::string log;
    std::string subtitle;
    Flags flags;
  };
  const std::vector<Step> steps = {
      {"\"Document\"",
       "[info] Exit: Intro 1\n[info] CurrentContent: Current Document 1 (ContentDocument)\n",
       "Document",
       {.introduction = true, .document = true}},
      {"\"360° view\"",
       "[info] Exit: Document 1\n[info] CurrentContent: Current View 1 (Content360)\n",
       "360° view",
       {.introduction = true, .document = true, .view = true}},
      {"\"Game\"",
       "[info] Exit: View 1\n[info] CurrentContent: Current Game 1 (ContentGame)\n",
       "Game",
       {.introduction = true, .document = true, .view = true, .game = true}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.tap);
    EXPECT_EQ(run.Do("tap " + step.tap), step.log);
    EXPECT_EQ(Save(), DemoSave({{1, step.flags}}));
    EXPECT_EQ(run.State()["subtitle"], step.subtitle);
  }

  // Step 8: winning the quiz writes the progress with the game completed.
  run.Do("frames 2\ntap \"Start\"\nframes 2\ntap \"At the sound of the curfew bell\"\nframes 2");
  const Flags visited{.introduction = true, .document = true, .view = true, .game = true};
  EXPECT_EQ(Save(), DemoSave({{1, visited}})) << "an answer alone wins nothing";
  out = run.Do("tap \"Confirm\"");
  EXPECT_THAT(out, HasSubstr("[info] Checking Games Completion: False\n"));
  Flags won = visited;
  won.completed = true;
  EXPECT_EQ(Save(), DemoSave({{1, won}}));
  EXPECT_EQ(run.State()["interest_points"][0]["game_completed"], true);

  // Step 9: back to the map; leaving writes nothing and the game scene goes.
  run.Do("tap Header:Header/Bar/Back\nframes 1");
  state = run.State();
  EXPECT_EQ(state["map_shown"], true);
  EXPECT_TRUE(state["interest_point"].is_null());
  EXPECT_FALSE(scenes.IsLoaded("Quiz Gate"));
  ASSERT_NE(scenes.active_scene(), nullptr);
  EXPECT_EQ(scenes.active_scene()->name(), "Main");
  EXPECT_EQ(Save(), DemoSave({{1, won}}));
  EXPECT_THAT(run.ShownLine("Main:Map/Point 1"), HasSubstr("pressable=True"));
}

TEST_F(DemoRunTest, SecondLaunchRestoresTheProgressAndTheChosenLanguage) {
  std::string saved;
  {
    InProcessRun first(Options());
    ASSERT_TRUE(first.started()) << first.Transcript();
    first.Settle();
    first.Do(
        "tap \"2\"\nframes 1\ntap \"Document\"\nframes 1\ntap Header:Header/Bar/Back\n"
        "frames 1\ntap Header:Header/Bar/Settings\nframes 2\ntap \"Français\"\nframes 2");
    EXPECT_EQ(first.State()["language"], "french");
    saved = Save();
    EXPECT_EQ(saved, DemoSave({{2, {.introduction = true, .document = true}}}));
  }

  InProcessRun second(Options());
  ASSERT_TRUE(second.started()) << second.Transcript();
  second.Settle();
  const std::string startup = second.Transcript();
  EXPECT_THAT(startup, HasSubstr("[info] Language changed to: FRENCH\n"));
  EXPECT_THAT(startup, Not(HasSubstr("ENGLISH")));
  // Nothing newer on the server: no download this time.
  EXPECT_THAT(startup, Not(HasSubstr("Sentences/get/")));

  const nlohmann::json state = second.State();
  EXPECT_EQ(state["language"], "french");
  EXPECT_NE(state["subtitle"], "Town map");
  const nlohmann::json& point = state["interest_points"][1];
  EXPECT_EQ(point["number"], 2);
  EXPECT_EQ(point["introduction"], true);
  EXPECT_EQ(point["document"], true);
  EXPECT_EQ(point["view"], false);
  EXPECT_EQ(state["interest_points"][0]["introduction"], false);
  EXPECT_EQ(Save(), saved) << "restoring rewrites nothing";

  // The restored flags go on from where they were.
  second.Do("tap \"2\"\nframes 1\ntap InterestPoint:InterestPoint/Screen/360");
  EXPECT_EQ(Save(), DemoSave({{2, {.introduction = true, .document = true, .view = true}}}));
}

}  // namespace
}  // namespace hv::test
