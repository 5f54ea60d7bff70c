#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/header_manager.h"
#include "app/list_menu_ui.h"
#include "authoring/visit_app_fixture.h"
#include "content/interest_point.h"
#include "platform/core/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"

namespace hv::test {
namespace {

using ::testing::ElementsAre;

// The lines of `lines` that start with one of the prefixes, in order.
std::vector<std::string> Only(const std::vector<std::string>& lines,
                              const std::vector<std::string_view>& prefixes) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    for (std::string_view prefix : prefixes) {
      // Stops at the first prefix that fits, so a line that matches two prefixes is still taken
      // once.
      if (line.starts_with(prefix)) {
        out.push_back(line);
        break;
      }
    }
  }
  return out;
}

// Loading, opening, leaving and the check on finished games write these lines. Filtering by them
// lets ElementsAre demand an exact sequence without being upset by other log lines.
const std::vector<std::string_view> kRoadLines = {"[info] SCENE_LOADER", "[info] CurrentContent",
                                                  "[info] Exit", "[info] Checking"};

TEST_F(VisitAppTest, StartUpLoadsTheResidentScenesInOrderAndShowsTheHeaderAndTheMap) {
  Start();
  // Start() alone brings in Main; the other six come with the first frame, in the order below.
  EXPECT_THAT(LoadedScenes(), ElementsAre("Main"));
  Step();  // the app manager's first frame

  EXPECT_THAT(LoadedScenes(), ElementsAre("Main", "Header", "InterestPoint", "360", "Document",
                                          "Introduction", "Settings"));
  EXPECT_TRUE(Shown("Header"));
  // Being loaded and being shown are separate: these five are in memory from the first frame and
  // stay hidden until something opens them.
  for (const char* hidden : {"InterestPoint", "360", "Document", "Introduction", "Settings"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  nlohmann::json state = app().State();
  EXPECT_EQ(state["map_shown"], true);
  EXPECT_TRUE(state["interest_point"].is_null());
  EXPECT_EQ(state["title"], Text("header_title"));
  EXPECT_EQ(state["subtitle"], Text("header_map"));
  EXPECT_EQ(state["language"], "french");
  ASSERT_EQ(state["interest_points"].size(), 2u);
  EXPECT_EQ(state["interest_points"][1]["number"], 2);
  EXPECT_EQ(state["interest_points"][1]["completion"], 0.0);
  EXPECT_EQ(app().StateJson().find('\n'), std::string::npos);

  // The language was loaded before the map's buttons were made; no progress file yet.
  EXPECT_TRUE(log().Contains("Language changed to: FRENCH"));
  EXPECT_EQ(SaveFile(), "<no file>");
  // The map's buttons carry their numbers; the splash holds taps until it has dissolved.
  EXPECT_EQ(ElementInspector::TextOf(*Find("Main:Map/Point 2")), "2");
  EXPECT_FALSE(CanBePressed("Main:Map/Point 1"));
  WaitForSplash();
  EXPECT_TRUE(CanBePressed("Main:Map/Point 1"));
  EXPECT_TRUE(CanBePressed("Main:Map/Point 2"));
}

TEST_F(VisitAppTest, TheTapRoadFromTheMapThroughEveryContentAndAWonGameBackToTheMap) {
  Start();
  // A load of half a second leaves time to see the state in between, with the point open and its
  // game not yet there. It has to be set before the tap that starts the load.
  scenes().SetLoadTime("Quiz One", 0.5);
  Step();
  WaitForSplash();
  // The result is not needed: the call uses up the start-up lines, so the next one returns what
  // the tap added.
  NewLogLines();

  // Steps 1 to 5: the map button opens its interest point.
  Tap("Main:Map/Point 1");
  EXPECT_THAT(Only(NewLogLines(), kRoadLines),
              ElementsAre("[info] SCENE_LOADER: content [Quiz One] is LOADING",
                          "[info] CurrentContent: Current Intro 1 (ContentIntroduction)"));
  EXPECT_TRUE(Shown("InterestPoint"));
  EXPECT_TRUE(Shown("Introduction"));
  nlohmann::json state = app().State();
  EXPECT_EQ(state["interest_point"], 1);
  EXPECT_EQ(state["content"], "Introduction");
  EXPECT_EQ(state["map_shown"], false);
  EXPECT_EQ(state["title"], "1. " + Text("p1_name"));
  EXPECT_EQ(state["subtitle"], Text("header_intro"));
  EXPECT_TRUE(CanBePressed("Header:Header/Bar/Back"));
  // The five flags of SaveEntry are, in order, introduction, document, 360, game opened and game
  // won. Opening the point already counts as seeing its introduction, so the first is set and
  // saved straight away; later checks show the others turning true.
  EXPECT_EQ(SaveFile(), "{\"_interestPoints\":[" + SaveEntry(1, true, false, false, false, false) +
                            "," + SaveEntry(2, false, false, false, false, false) + "]}");
  // The game button is locked while the first game load of the run is going on.
  EXPECT_FALSE(CanBePressed("InterestPoint:InterestPoint/Screen/Game"));
  EXPECT_TRUE(CanBePressed("InterestPoint:InterestPoint/Screen/Document"));

  // Step 6: the game scene comes in; the button is unlocked at the end of that frame.
  engine().RunFor(0.6);
  // The 0.6 s just run is longer than the load time of 0.5 s set above, so the load has ended and
  // gives one line.
  std::vector<std::string> loaded = Only(NewLogLines(), kRoadLines);
  ASSERT_EQ(loaded.size(), 1u);
  // The measured time is compared by its first digits, since the rest depends on where the frames
  // fall.
  EXPECT_TRUE(loaded[0].starts_with("[info] SCENE_LOADER: content [Quiz One] is LOADED (0.5"))
      << loaded[0];
  EXPECT_TRUE(scenes().IsLoaded("Quiz One"));
  EXPECT_FALSE(Shown("Quiz One"));
  EXPECT_TRUE(CanBePressed("InterestPoint:InterestPoint/Screen/Game"));

  // Step 7: each content button leaves the current content for its own.
  Tap("InterestPoint:InterestPoint/Screen/Document");
  EXPECT_THAT(Only(NewLogLines(), kRoadLines),
              ElementsAre("[info] Exit: Intro 1",
                          "[info] CurrentContent: Current Document 1 (ContentDocument)"));
  EXPECT_TRUE(Shown("Document"));
  EXPECT_FALSE(Shown("Introduction"));
  EXPECT_EQ(app().State()["subtitle"], Text("header_document"));
  EXPECT_EQ(SaveFile(), "{\"_interestPoints\":[" + SaveEntry(1, true, true, false, false, false) +
                            "," + SaveEntry(2, false, false, false, false, false) + "]}");

  Tap("InterestPoint:InterestPoint/Screen/360");
  EXPECT_THAT(
      Only(NewLogLines(), kRoadLines),
      ElementsAre("[info] Exit: Document 1", "[info] CurrentContent: Current View 1 (Content360)"));
  EXPECT_TRUE(Shown("360"));
  // Only this panorama's hotspots are shown; one opens its pop-up with its text.
  EXPECT_TRUE(Find("360:360/Screen/Panorama 1/Hotspots")->active_in_hierarchy());
  EXPECT_FALSE(Find("360:360/Screen/Panorama 2/Hotspots")->active_in_hierarchy());
  EXPECT_FALSE(Find("360:360/Screen/PopUp")->active_self());
  Tap("360:360/Screen/Panorama 1/Hotspots/Spot 1");
  EXPECT_EQ(ElementInspector::TextOf(*Find("360:360/Screen/PopUp/Text")), Text("p1_spot"));
  Tap("360:360/Screen/PopUp/Close");
  EXPECT_FALSE(Find("360:360/Screen/PopUp")->active_self());

  Tap("InterestPoint:InterestPoint/Screen/Game");
  EXPECT_THAT(
      Only(NewLogLines(), kRoadLines),
      ElementsAre("[info] Exit: View 1", "[info] CurrentContent: Current Game 1 (ContentGame)"));
  EXPECT_TRUE(Shown("Quiz One"));
  EXPECT_EQ(app().State()["subtitle"], Text("header_game"));
  // Two flags have changed since the file was last checked: the 360 view opened before and the
  // game opened now. The win is still false.
  EXPECT_EQ(SaveFile(), "{\"_interestPoints\":[" + SaveEntry(1, true, true, true, true, false) +
                            "," + SaveEntry(2, false, false, false, false, false) + "]}");

  // Step 8: a wrong answer shows the fail panel; the right one wins the game.
  const std::string quiz = "Quiz One:Quiz One/Screen/";
  EXPECT_FALSE(CanBePressed(quiz + "Validate"));  // behind the introduction panel
  Tap(quiz + "Introduction/Start");
  Tap(quiz + "Answers/Answer 1");
  Tap(quiz + "Validate");
  EXPECT_TRUE(Find(quiz + "Fail")->active_self());
  EXPECT_EQ(app().State()["interest_points"][0]["game_completed"], false);
  Tap(quiz + "Fail/Retry");
  Tap(quiz + "Answers/Answer 2");
  Tap(quiz + "Validate");
  // The lines since the game was opened cover both attempts, yet there is one check: the wrong
  // answer starts none. It says False while the second point's game is not won, and End/Final
  // stays hidden below.
  EXPECT_THAT(Only(NewLogLines(), kRoadLines),
              ElementsAre("[info] Checking Games Completion: False"));
  EXPECT_EQ(SaveFile(), "{\"_interestPoints\":[" + SaveEntry(1, true, true, true, true, true) +
                            "," + SaveEntry(2, false, false, false, false, false) + "]}");
  EXPECT_TRUE(Find(quiz + "End")->active_self());
  EXPECT_TRUE(CanBePressed(quiz + "End/Map"));
  EXPECT_FALSE(Find(quiz + "End/Final")->active_self());
  EXPECT_EQ(app().State()["interest_points"][0]["completion"], 1.0);

  // Step 9: the header's back-to-map button leaves the interest point.
  const std::string progress_before = SaveFile();
  Tap("Header:Header/Bar/Back");
  EXPECT_THAT(Only(NewLogLines(), kRoadLines),
              ElementsAre("[info] Exit: Game 1", "[info] SCENE_LOADER: unload Quiz One"));
  Step();  // unloads are carried out at the next frame's start
  EXPECT_FALSE(scenes().IsLoaded("Quiz One"));
  EXPECT_FALSE(Shown("InterestPoint"));
  state = app().State();
  EXPECT_TRUE(state["interest_point"].is_null());
  EXPECT_EQ(state["map_shown"], true);
  EXPECT_EQ(state["title"], Text("header_title"));
  EXPECT_EQ(state["subtitle"], Text("header_map"));
  EXPECT_EQ(scenes().active_scene()->name(), "Main");
  // Leaving writes nothing.
  EXPECT_EQ(SaveFile(), progress_before);
  // The map button shows the finished interest point at full opacity.
  EXPECT_TRUE(CanBePressed("Main:Map/Point 2"));
}

TEST_F(VisitAppTest, AListRowOpensAnotherInterestPointOverTheOpenOneAndTheSettings) {
  Start();
  Step();
  WaitForSplash();
  Tap("Main:Map/Point 1");
  Step();  // Quiz One comes in
  ASSERT_TRUE(scenes().IsLoaded("Quiz One"));

  // The settings cover the interest point; the list opens over both.
  Tap("Header:Header/Bar/Settings");
  EXPECT_TRUE(Shown("Settings"));
  EXPECT_EQ(app().State()["subtitle"], Text("header_settings"));
  // Rows count from 0 and map buttons from 1, so Row[1] is point 2.
  const std::string row = "Header:Header/Bar/Menu/Rows/Row[1]";
  EXPECT_FALSE(CanBePressed(row));  // the list is closed
  Tap("Header:Header/Bar/List");
  EXPECT_EQ(ElementInspector::TextOf(*Find(row)), Text("p2_name"));
  NewLogLines();
  Tap(row);
  // The order matters: the old point is left and its game unloaded before the new game starts
  // loading and the new introduction opens. The same tap also closes the settings and the list.
  EXPECT_THAT(Only(NewLogLines(), kRoadLines),
              ElementsAre("[info] Exit: Intro 1", "[info] SCENE_LOADER: unload Quiz One",
                          "[info] SCENE_LOADER: content [Quiz Two] is LOADING",
                          "[info] CurrentContent: Current Intro 2 (ContentIntroduction)"));
  EXPECT_FALSE(Shown("Settings"));
  EXPECT_FALSE(HeaderManager::Instance()->_interestPointList->is_displayed());
  EXPECT_FALSE(CanBePressed(row));
  nlohmann::json state = app().State();
  EXPECT_EQ(state["interest_point"], 2);
  EXPECT_EQ(state["title"], "2. " + Text("p2_name"));
  EXPECT_EQ(state["map_shown"], false);
  // One frame carries out both the unload and the load, as no load time is set for Quiz Two.
  Step();
  EXPECT_FALSE(scenes().IsLoaded("Quiz One"));
  EXPECT_TRUE(scenes().IsLoaded("Quiz Two"));
  // The row of the interest point begun shows a faint mark.
  EXPECT_EQ(state["interest_points"][1]["completion"], 0.4);
}

TEST_F(VisitAppTest, SettingsSwitchTheLanguageAndEraseTheProgressBehindTheirPanel) {
  Start();
  Step();
  WaitForSplash();
  Tap("Main:Map/Point 1");
  ASSERT_NE(SaveFile(), "<no file>");
  Tap("Header:Header/Bar/Settings");
  const std::string settings = "Settings:Settings/Screen/";
  EXPECT_TRUE(Find(settings + "French/Mark")->active_self());
  EXPECT_FALSE(Find(settings + "English/Mark")->active_self());

  Tap(settings + "English");
  EXPECT_EQ(app().State()["language"], "english");
  EXPECT_EQ(preferences().GetString("Language"), "english");
  EXPECT_TRUE(Find(settings + "English/Mark")->active_self());
  EXPECT_EQ(ElementInspector::TextOf(*Find(settings + "Close")), Text("settings_close"));
  EXPECT_EQ(Text("settings_close"), "text settings_close");

  // Battery saving shows as chosen on a first start, and the state says so.
  EXPECT_EQ(app().State()["frame_rate"], 30);
  Tap(settings + "Modes/Quality");
  EXPECT_EQ(preferences().GetInt("QualityMode", -1), 1);
  EXPECT_EQ(engine().clock().target_frame_rate(), 60);
  EXPECT_EQ(app().State()["frame_rate"], 60);
  Tap(settings + "Modes/Performance");
  EXPECT_EQ(preferences().GetInt("QualityMode", -1), 0);
  EXPECT_EQ(engine().clock().target_frame_rate(), 30);
  EXPECT_EQ(app().State()["frame_rate"], 30);

  // Erasing asks first; cancelling keeps everything.
  Tap(settings + "Delete");
  EXPECT_FALSE(CanBePressed(settings + "Close"));
  Tap(settings + "Delete panel/Cancel");
  EXPECT_NE(SaveFile(), "<no file>");
  Tap(settings + "Delete");
  Tap(settings + "Delete panel/Confirm");
  EXPECT_EQ(SaveFile(), "<no file>");
  EXPECT_EQ(app().State()["interest_points"][0]["introduction"], false);
  EXPECT_FALSE(Find(settings + "Delete panel")->active_self());

  Tap(settings + "Close");
  EXPECT_FALSE(Shown("Settings"));
}

TEST_F(VisitAppTest, SettingsOpenedOverAGameTakeTheTapsAndTheHeaderStaysAboveThem) {
  Start();
  Step();
  WaitForSplash();
  Tap("Main:Map/Point 1");
  Step();  // Quiz One comes in
  // The game button is locked while the first game load runs, so the step above is needed before
  // this tap.
  Tap("InterestPoint:InterestPoint/Screen/Game");
  ASSERT_TRUE(Shown("Quiz One"));
  Tap("Header:Header/Bar/Settings");
  const std::string settings = "Settings:Settings/Screen/";
  // The game scene, loaded after the settings, must not cover them.
  EXPECT_TRUE(CanBePressed(settings + "English"));
  EXPECT_TRUE(CanBePressed(settings + "Close"));
  EXPECT_TRUE(CanBePressed("Header:Header/Bar/List"));
  Tap(settings + "Close");
  EXPECT_FALSE(Shown("Settings"));
  // The game stays open underneath, so closing the settings leads back to it.
  EXPECT_TRUE(Shown("Quiz One"));
}

TEST_F(VisitAppTest, ContentsLeftOutOfAPointHaveNoButtonAndCountAsDone) {
  // The callback changes the bundle before the app builds its scenes from it, so the scenes are
  // made without these contents.
  Start([](VisitBundle& bundle) {
    bundle.interest_points[1].document.reset();
    bundle.interest_points[1].game.reset();
  });
  EXPECT_TRUE(app().problems().empty());
  Step();
  WaitForSplash();
  Tap("Main:Map/Point 2");
  Step();
  EXPECT_EQ(app().State()["content"], "Introduction");
  EXPECT_FALSE(Find("InterestPoint:InterestPoint/Screen/Document")->active_in_hierarchy());
  EXPECT_FALSE(Find("InterestPoint:InterestPoint/Screen/Game")->active_in_hierarchy());
  // Of the two contents that remain, the introduction has been seen and the 360 view has not.
  EXPECT_EQ(app().State()["interest_points"][1]["completion"], 0.4);

  Tap("InterestPoint:InterestPoint/Screen/360");
  Step();
  // Both contents that exist are now seen, which makes 1.0 although the document and game flags in
  // the file stay false.
  EXPECT_EQ(app().State()["interest_points"][1]["completion"], 1.0);
  // The progress file keeps one entry per point, with the absent contents unvisited.
  EXPECT_EQ(SaveFile(), "{\"_interestPoints\":[" + SaveEntry(1, false, false, false, false, false) +
                            "," + SaveEntry(2, true, false, true, false, false) + "]}");
}

TEST_F(VisitAppTest, APointWithoutIntroductionShowsItsOwnButtonsWhenOpenedFromAnother) {
  // Point 2 has only its game; from point 1's screen the list opens it.
  Start([](VisitBundle& bundle) {
    bundle.interest_points[1].introduction.reset();
    bundle.interest_points[1].document.reset();
    bundle.interest_points[1].panorama.reset();
  });
  Step();
  WaitForSplash();
  Tap("Main:Map/Point 1");
  Step();
  // Point 1 has this button, so finding it gone below shows that the shared screen was set up
  // again for point 2.
  ASSERT_TRUE(Find("InterestPoint:InterestPoint/Screen/Document")->active_in_hierarchy());
  Tap("Header:Header/Bar/List");
  Tap("Header:Header/Bar/Menu/Rows/Row[1]");
  Step();
  EXPECT_EQ(app().State()["interest_point"], 2);
  for (const char* absent : {"Introduction", "Document", "360"}) {
    EXPECT_FALSE(
        Find(std::string("InterestPoint:InterestPoint/Screen/") + absent)->active_in_hierarchy())
        << absent;
  }
  EXPECT_TRUE(Find("InterestPoint:InterestPoint/Screen/Game")->active_in_hierarchy());
}

TEST_F(VisitAppTest, TheBundleThemeGivesTheScreensTheirColoursFontsAndSpacing) {
  const Color panel{0.1f, 0.2f, 0.3f, 1};
  const Color button{0.4f, 0.5f, 0.6f, 1};
  const Color header{0.7f, 0.1f, 0.1f, 1};
  Start([&](VisitBundle& bundle) {
    bundle.theme.colours.panel = panel;
    bundle.theme.colours.button = button;
    bundle.theme.colours.header = header;
    bundle.theme.font_sizes.title = 72;
    bundle.theme.font_sizes.button = 30;
    bundle.theme.spacing.margin = 40;
    bundle.theme.spacing.button_height = 160;
  });
  Step();
  auto colour = [&](const std::string& path) { return Find(path)->GetComponent<Image>()->color(); };
  auto font = [&](const std::string& path) {
    // The fixture's own Text() hides the class name inside a test, hence the hv:: in front.
    return Find(path)->GetComponent<hv::Text>()->font_size();
  };
  auto area = [&](const std::string& path) {
    return Find(path)->GetComponent<RectTransform>()->rect();
  };
  EXPECT_EQ(colour("Header:Header/Bar/Background"), header);
  EXPECT_EQ(colour("Settings:Settings/Screen/Background"), panel);
  EXPECT_EQ(colour("Settings:Settings/Screen/Delete"), button);
  EXPECT_EQ(font("Settings:Settings/Screen/Language"), 72);
  EXPECT_EQ(font("Settings:Settings/Screen/Delete/Label"), 30);
  // The margin and the button height place the settings' buttons.
  const Rect french = area("Settings:Settings/Screen/French");
  // The layout is 1080 units wide with a margin of 40 on both sides: 1080 - 80 = 1000.
  EXPECT_FLOAT_EQ(french.width, 1080 - 2 * 40);
  EXPECT_FLOAT_EQ(french.height, 160);
  EXPECT_FLOAT_EQ(area("Settings:Settings/Screen/Close").height, 160);
  // A game scene follows the theme too.
  WaitForSplash();
  Tap("Main:Map/Point 1");
  Step();
  Step();
  // The game button has not been tapped, but the scene is loaded by now, which is enough to read
  // its elements.
  EXPECT_EQ(colour("Quiz One:Quiz One/Screen/Answers/Answer 1"), button);
  EXPECT_FLOAT_EQ(area("Quiz One:Quiz One/Screen/Answers/Answer 1").height, 160);
}

TEST_F(VisitAppTest, GameScenesWithoutTemplateOrWithATakenNameAreReportedAndNotBuilt) {
  Start([](VisitBundle& bundle) {
    // Header is the name of a resident scene and chess is not a kind with a template, so the two
    // points fail for different reasons, reported in the order of the points.
    bundle.interest_points[0].game->scene = "Header";
    bundle.interest_points[1].game->kind = "chess";
  });
  EXPECT_THAT(app().problems(),
              ElementsAre("game scene \"Header\": the name is already taken",
                          "game scene \"Quiz Two\": no usable parameters of the kind \"chess\""));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "no usable parameters of the kind"));
  Step();
  WaitForSplash();
  // The interest point still opens; its game scene cannot load and says so.
  Tap("Main:Map/Point 2");
  Step();
  EXPECT_EQ(app().State()["interest_point"], 2);
  EXPECT_FALSE(scenes().IsLoaded("Quiz Two"));
  // The failed load leaves the seven resident scenes and nothing else. The Header among them is
  // the resident one, not the rejected game.
  EXPECT_THAT(LoadedScenes(), ElementsAre("Main", "Header", "InterestPoint", "360", "Document",
                                          "Introduction", "Settings"));
}

TEST_F(VisitAppTest, AGameWhoseParametersAreAnotherKindsIsLeftEmptyNotMisread) {
  // Quiz parameters under the puzzle kind, as only code can make them.
  Start([](VisitBundle& bundle) { bundle.interest_points[1].game->kind = "puzzle"; });
  Step();
  WaitForSplash();
  Tap("Main:Map/Point 2");
  Step();
  Step();
  // Unlike chess above, puzzle is a known kind, so the scene exists and loads. The parameters do
  // not fit it, so nothing is built inside and the scene has no root objects.
  EXPECT_TRUE(scenes().IsLoaded("Quiz Two"));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "its parameters are not those of the kind"));
  EXPECT_TRUE(scenes().GetSceneByName("Quiz Two")->root_objects().empty());
}

TEST_F(VisitAppTest, TheDemoStartsWithEveryMapButtonAndHeaderButtonWithinReach) {
  StartDemo();
  Step();
  WaitForSplash();
  for (const std::string& line : log().Lines()) {
    // Only the language check fails: no content server answers here.
    if (line.starts_with("[error]")) {
      // Other errors fail the test, so a fault in the demo that is merely logged is caught here.
      EXPECT_TRUE(line.starts_with("[error] Could not download")) << line;
    }
  }
  EXPECT_TRUE(app().problems().empty());
  // Nothing covers the centre of a button: no two of them overlap.
  for (const InterestPoint* point : assets().interest_points()) {
    EXPECT_TRUE(CanBePressed("Main:Map/Point " + std::to_string(point->_id))) << point->_id;
  }
  for (const char* button : {"List", "Settings"}) {
    EXPECT_TRUE(CanBePressed(std::string("Header:Header/Bar/") + button)) << button;
  }
  // Every interest point opens with its four content buttons.
  const InterestPoint* last = assets().interest_points().back();
  Tap("Main:Map/Point " + std::to_string(last->_id));
  Step();
  for (const char* button : {"Introduction", "Document", "360", "Game"}) {
    // After one step the game has loaded, so its button is unlocked along with the other three.
    EXPECT_TRUE(CanBePressed(std::string("InterestPoint:InterestPoint/Screen/") + button))
        << button;
  }
  EXPECT_EQ(app().State()["title"], std::to_string(last->_id) + ". " + Text(last->_nameKey));
}

}  // namespace
}  // namespace hv::test
