// The built `visit` program as a user runs it: exit statuses, the transcript of a run and of
// the tour, and runs of a small bundle from a folder.
#include "e2e/visit_program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "authoring/bundle/bundle_loader.h"
#include "authoring/bundle/demo_bundle.h"
#include "authoring/bundle_fixture.h"
#include "e2e/in_process_run.h"
#include "platform/backends/posix/posix_preference_store.h"
#include "support/temp_folder.h"

namespace hv::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A missing folder counts as empty, since a refused run may stop before creating it.
bool IsEmptyFolder(const std::filesystem::path& folder) {
  return !std::filesystem::exists(folder) || std::filesystem::is_empty(folder);
}

TEST(VisitProgramTest, ExitStatusesFollowTheOutcome) {
  TempFolder data;
  TemporaryFolder broken;
  SmallBundle bundle;
  bundle.visit()["interest_points"][0]["document"].erase("picture");
  bundle.WriteTo(broken);
  const std::string data_dir = (data / "data").string();

  struct Case {
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string output;  // a part of what is printed
  };
  const std::vector<Case> cases = {
      {{"run", "--help"}, "", 0, "Usage: visit run [OPTIONS]"},
      {{"tour", "--help"}, "", 0, "Usage: visit tour [OPTIONS]"},
      {{"run", "--data", data_dir, "--script", "-"}, "frames 1\nquit\ntap \"Nowhere\"\n", 0, ""},
      {{"run", "--data", data_dir, "--script", "-"},
       "frames 1\ntap \"Nowhere\"\nstate\n",
       1,
       "[error] line 2: tap \"Nowhere\": no visible element shows \"Nowhere\"\n"},
      {{"run", "--data", data_dir, "--script", "-"},
       "frames 2\nwait soon\n",
       1,
       "[error] line 2: "},
      {{"run", "--bundle", broken.path().string(), "--data", data_dir},
       "",
       1,
       "interest_points[0].document"},
      {{"run", "--script", (data / "missing.script").string()},
       "",
       2,
       "[error] cannot read the script "},
      {{"run", "--server", "ftp://127.0.0.1/"}, "", 2, "--server ftp://127.0.0.1/"},
      {{"run", "--frames", "3"}, "", 2, "--frames"},
      {{"run", "surplus"}, "", 2, "surplus"},
      {{"run", "--text-scale", "3"}, "", 2, "--text-scale"},
      {{"run", "--text-scale", "big"}, "", 2, "--text-scale"},
      {{"tour", "--data"}, "", 2, "--data"},
      // An empty value is no way to leave an option out: it would pick the visitor's own
      // data folder, or the bundle's server.
      {{"run", "--data", "", "--script", "-"}, "quit\n", 2, "--data: must not be empty"},
      {{"run", "--server", ""}, "", 2, "--server: must not be empty"},
      {{"tour", "--data", ""}, "", 2, "--data: must not be empty"},
      {{"run", "--data", data_dir, "--script", data.path().string()},
       "",
       2,
       "is a folder, not a file"},
      {{"frobnicate", "--data", data_dir},
       "",
       2,
       "unknown subcommand: frobnicate (the subcommands are run, tour, check, publish"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const VisitOutcome outcome = RunVisitProgram(c.arguments, c.input);
    EXPECT_EQ(outcome.status, c.status) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(c.output));
  }
}

// Each case spoils an otherwise good bundle in one way and expects `run` to name the problem
// before it starts the visit.
TEST(VisitProgramTest, RunRefusesABundleThatCheckRejectsAndTouchesNothing) {
  TemporaryFolder outside;
  // A real picture, so the link to it is refused for where it leads and not because the file fails
  // to decode.
  outside.Write("secret.png", SmallBundle::Png(4, 4));
  struct Case {
    const char* what;
    // `spoil` edits the visit in memory before it is written, and `after` edits the written
    // folder. The second is needed for what visit.json cannot express, such as a symbolic link.
    std::function<void(SmallBundle&)> spoil;
    std::function<void(const TemporaryFolder&)> after;
    std::string problem;
  };
  const auto keep = [](SmallBundle&) {};
  const auto nothing = [](const TemporaryFolder&) {};
  const std::vector<Case> cases = {
      {"two interest points with one number",
       [](SmallBundle& b) {
         // The copy gets a scene name of its own, so that it repeats the number 1 of the first
         // point but not its game scene as well.
         nlohmann::json second = b.visit()["interest_points"][0];
         second["game"]["scene"] = "Quiz Two";
         b.visit()["interest_points"].push_back(second);
       },
       nothing, "interest_points[1].number: 1 is already the number of interest_points[0]"},
      {"a game scene named like the map",
       [](SmallBundle& b) { b.visit()["interest_points"][0]["game"]["scene"] = "Main"; }, nothing,
       "\"Main\" is the name of one of the app's own scenes"},
      {"a button off the map",
       [](SmallBundle& b) {
         b.visit()["interest_points"][0]["map_position"] = {500, 20};
       },
       nothing, "interest_points[0].map_position: is off the map picture"},
      {"a picture linked from outside the bundle", keep,
       [&](const TemporaryFolder& f) {
         // The picture has to go first: create_symlink fails when its target path already exists.
         std::filesystem::remove(f.path() / "pictures/blazon.png");
         std::filesystem::create_symlink(outside.path() / "secret.png",
                                         f.path() / "pictures/blazon.png");
       },
       "leads out of the bundle through a symbolic link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Bundle, folder and data are made anew for each case, so no fault carries over to the next
    // one.
    SmallBundle bundle;
    c.spoil(bundle);
    TemporaryFolder folder;
    bundle.WriteTo(folder);
    c.after(folder);
    TempFolder data;
    const VisitOutcome outcome = RunVisitProgram(
        {"run", "--bundle", folder.path().string(), "--data", data.path().string()});
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(c.problem));
    EXPECT_THAT(outcome.output, HasSubstr(": cannot be run (see visit check)\n"));
    // No information line means that the visit did not begin to run, and the empty data folder
    // confirms that nothing was saved or stored.
    EXPECT_THAT(outcome.output, Not(HasSubstr("[info]")));
    EXPECT_TRUE(IsEmptyFolder(data.path()));
  }
}

TEST(VisitProgramTest, PublishWritesNothingWhenTheWebAppCannotBeMade) {
  TemporaryFolder program;
  // Four of the program files are there from the start. The fifth, ammo.wasm.wasm, is left out for
  // the first case to miss.
  for (std::string_view name : {"index.html", "visit.js", "visit.wasm", "ammo.wasm.js"}) {
    program.Write(std::string(name), "a program file");
  }
  struct Case {
    const char* what;
    const char* sound;  // written as an A-law WAV, which libsndfile reads and browsers do not
    bool whole_program;
    std::string problem;
  };
  // The order matters: both cases share the program folder, and the second one completes it. Run
  // the other way round, the first would no longer find a file missing.
  const Case cases[] = {
      {"a program file missing", nullptr, false, "ammo.wasm.wasm: cannot be read: build the"},
      {"a sound browsers cannot play", "sounds/alaw.wav", true,
       "sounds/alaw.wav: cannot be played in a browser"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.whole_program) program.Write("ammo.wasm.wasm", "a program file");
    SmallBundle bundle;
    if (c.sound) {
      // Both languages name the same file, so the single sound written below serves the whole
      // commentary.
      bundle.visit()["interest_points"][0]["introduction"]["commentary"] = {{"french", c.sound},
                                                                            {"english", c.sound}};
    }
    TemporaryFolder folder;
    bundle.WriteTo(folder);
    if (c.sound) folder.Write(c.sound, SmallBundle::Wave(6));
    // The target is a folder inside `out` that does not exist yet, so its absence afterwards
    // proves that publishing checked everything before it wrote.
    TempFolder out;
    const VisitOutcome outcome =
        RunVisitProgram({"publish", folder.path().string(), (out / "www").string(), "--web-app",
                         program.path().string()});
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(c.problem));
    EXPECT_FALSE(std::filesystem::exists(out / "www")) << "not even the content server's files";
  }
}

// RunVisitProgram() hands the environment of the test process to the program, so the variable is
// changed here, around that one call.
TEST(VisitProgramTest, WithoutDataTheRunKeepsItsFilesInTheXdgDataFolder) {
  TempFolder home;
  const char* previous = std::getenv("XDG_DATA_HOME");
  // Copied because the pointer from getenv may no longer be valid after setenv. The null test is
  // repeated below to tell a variable that was unset from one that was set to nothing.
  const std::string saved = previous != nullptr ? previous : "";
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  const VisitOutcome outcome = RunVisitProgram({"run", "--script", "-"}, "wait 2.5\ntap \"1\"\n");
  // Restored before the assertion, which could otherwise return early and leave the other tests
  // with a variable that names a deleted folder.
  if (previous != nullptr) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(ReadFileBytes(home / "heritage-visit/save.txt"),
              HasSubstr("{\"_id\":1,\"_introductionVisited\":true,"));
  EXPECT_TRUE(std::filesystem::exists(home / "heritage-visit" / RunCommand::kPreferenceFile));
}

TEST(VisitProgramTest, AScriptThatCannotBeParsedRunsNothing) {
  TempFolder data;
  const VisitOutcome outcome = RunVisitProgram(
      {"run", "--data", data.path().string(), "--script", "-"}, "frames 1\ntap\nshow\nfly away\n");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output, HasSubstr("[error] line 2: "));
  EXPECT_THAT(outcome.output, HasSubstr("[error] line 4: "));
  EXPECT_THAT(outcome.output, Not(HasSubstr("[info]")));
  EXPECT_TRUE(IsEmptyFolder(data.path()));
}

// Gives no script, so the program settles and prints by itself. RunVisitProgram() pins an English
// locale, which means that the French seen here can only come from the option.
TEST(VisitProgramTest, PlainRunSettlesThenShowsTheMapAndTheState) {
  TempFolder data;
  const VisitOutcome outcome =
      RunVisitProgram({"run", "--data", data.path().string(), "--system-language", "French"});
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr("[info] Language changed to: FRENCH\n"));
  EXPECT_THAT(outcome.output,
              HasSubstr("'Main:Map/Point 5' (Button) \"5\" opacity=1 pressable=True\n"));
  // The last line is the state; the splash is gone and the map is there.
  const std::string output = outcome.output;
  // The search starts at size - 2 to step over the newline that ends the output. For "a\n{}\n",
  // five characters long, it starts at 3 and finds the newline at 1, so the last line begins at 2.
  const std::size_t last = output.rfind('\n', output.size() - 2);
  const nlohmann::json state = nlohmann::json::parse(output.substr(last + 1));
  EXPECT_EQ(state["map_shown"], true);
  EXPECT_EQ(state["language"], "french");
  EXPECT_GE(state["interest_points"].size(), 5u);
}

// The same script runs twice and only the `--development` option differs between the runs.
TEST(VisitProgramTest, DebugLinesAreWrittenOnlyInADevelopmentBuild) {
  const std::string script = "wait 2.5\ntap \"1\"\nframes 2\n";
  for (const bool development : {false, true}) {
    TempFolder data;
    std::vector<std::string> arguments = {"run", "--data", data.path().string(), "--script", "-"};
    if (development) arguments.push_back("--development");
    const VisitOutcome outcome = RunVisitProgram(arguments, script);
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    // Expected in both runs: it proves that the tap opened the introduction, so a missing loader
    // line cannot be put down to a script that did nothing.
    EXPECT_THAT(outcome.output, HasSubstr("[info] CurrentContent: Current Intro 1"));
    const auto loading = HasSubstr("[info] SCENE_LOADER: content [Quiz Gate] is LOADING\n");
    if (development) {
      EXPECT_THAT(outcome.output, loading);
      EXPECT_THAT(outcome.output, HasSubstr("[info] SCENE_LOADER: content [Quiz Gate] is LOADED"));
    } else {
      EXPECT_THAT(outcome.output, Not(loading));
    }
  }
}

TEST(VisitProgramTest, TourOpensEverythingWinsAGameSwitchesTheLanguageAndErasesTheProgress) {
  TempFolder data;
  const VisitOutcome outcome = RunVisitProgram({"tour", "--data", data.path().string()});
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const std::string& transcript = outcome.output;
  EXPECT_THAT(transcript, Not(HasSubstr("[error]")));
  for (int n = 1; n <= 5; ++n) {
    const std::string id = std::to_string(n);
    for (const std::string& content :
         {"Intro " + id + " (ContentIntroduction)", "Document " + id + " (ContentDocument)",
          "View " + id + " (Content360)", "Game " + id + " (ContentGame)"}) {
      EXPECT_THAT(transcript, HasSubstr("[info] CurrentContent: Current " + content + "\n"));
    }
  }
  EXPECT_THAT(transcript, HasSubstr("\"game_completed\":true"));
  EXPECT_THAT(transcript, HasSubstr("[info] Language changed to: FRENCH\n"));

  // It ends in French with nothing saved.
  EXPECT_FALSE(std::filesystem::exists(data / "save.txt"));
  PosixPreferenceStore preferences(data / RunCommand::kPreferenceFile);
  EXPECT_EQ(preferences.GetString("Language"), "french");
  const std::string last_state = transcript.substr(transcript.rfind("\n{") + 1);
  const nlohmann::json state = nlohmann::json::parse(last_state);
  for (const nlohmann::json& point : state["interest_points"]) {
    EXPECT_EQ(point["completion"], 0) << point.dump();
    EXPECT_EQ(point["game_completed"], false) << point.dump();
  }
}

TEST(VisitProgramTest, TourWinsTheGamesOfTheThreeDimensionalScenes) {
  TempFolder data;
  const VisitOutcome outcome = RunVisitProgram({"tour", "--data", data.path().string()});
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  // The numbers are looked up in the demo bundle by kind of game, so renumbering its interest
  // points does not break the test. The assertion below makes sure that there is exactly one set
  // of three to look for.
  std::vector<int> numbers;
  for (const BundleInterestPoint& point :
       BundleLoader::Load(DemoBundleFiles()).bundle.interest_points) {
    if (point.game && (point.game->kind == "memory" || point.game->kind == "bell" ||
                       point.game->kind == "blazons")) {
      numbers.push_back(point.number);
    }
  }
  ASSERT_EQ(numbers.size(), 3u);
  // Some state line, before the progress is erased, shows all three won.
  bool all_won = false;
  std::size_t at = 0;
  while ((at = outcome.output.find("\n{", at)) != std::string::npos) {
    const std::size_t end = outcome.output.find('\n', at + 1);
    const nlohmann::json state = nlohmann::json::parse(outcome.output.substr(at + 1, end - at - 1));
    // Starts from zero for each state line: the three wins have to stand together in one state,
    // not be gathered from several.
    int won = 0;
    for (const nlohmann::json& point : state["interest_points"]) {
      if (std::find(numbers.begin(), numbers.end(), point["number"].get<int>()) != numbers.end() &&
          point["game_completed"] == true) {
        ++won;
      }
    }
    all_won = all_won || won == 3;
    // Goes on from the newline that ends this state, because the same newline may introduce the
    // next one. In "\n{a}\n{b}\n" the first match is at 0 and its end at 4, where the second match
    // begins.
    at = end;
  }
  EXPECT_TRUE(all_won);
  // The bell rang four times: four vibrations.
  std::size_t vibrations = 0;
  for (std::size_t v = outcome.output.find("[info] DEVICE: vibrate"); v != std::string::npos;
       v = outcome.output.find("[info] DEVICE: vibrate", v + 1)) {
    ++vibrations;
  }
  EXPECT_EQ(vibrations, 4u);
}

TEST(VisitProgramTest, TourRunsAgainOnTheFolderItLeftInFrench) {
  TempFolder data;
  const VisitOutcome first = RunVisitProgram({"tour", "--data", data.path().string()});
  ASSERT_EQ(first.status, 0) << first.output;
  const VisitOutcome second = RunVisitProgram({"tour", "--data", data.path().string()});
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_THAT(second.output, Not(HasSubstr("[error]")));
  // A returning visitor: nothing newer to download, then the same road as the first time.
  EXPECT_THAT(second.output, Not(HasSubstr("Sentences/get/")));
  EXPECT_EQ(second.output.substr(second.output.find("> show\n")),
            first.output.substr(first.output.find("> show\n")));
  PosixPreferenceStore preferences(data / RunCommand::kPreferenceFile);
  EXPECT_EQ(preferences.GetString("Language"), "french");
}

// Without `--data` each tour gets a folder of its own. Equal transcripts therefore also mean that
// no folder name, time or other value that changes between runs is printed.
TEST(VisitProgramTest, TourInItsOwnTemporaryFolderGivesTheSameTranscriptEveryTime) {
  const VisitOutcome first = RunVisitProgram({"tour"});
  const VisitOutcome second = RunVisitProgram({"tour"});
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(first.output, second.output);
  // The tap uses the French label, so the tour had already switched the language when it got
  // there.
  EXPECT_THAT(first.output, HasSubstr("> tap \"Effacer\"\n"));
}

TEST(VisitProgramTest, BundleFromAFolderKeepsItsProgressBetweenTwoRuns) {
  TemporaryFolder folder;
  SmallBundle().WriteTo(folder);
  TempFolder data;
  const std::vector<std::string> base = {"run", "--bundle", folder.path().string(), "--data",
                                         data.path().string()};
  std::vector<std::string> scripted = base;
  scripted.insert(scripted.end(), {"--script", "-"});

  VisitOutcome outcome =
      RunVisitProgram(scripted,
                      "wait 2\ntap 'Main:Map/Point 1'\nframes 1\n"
                      "tap InterestPoint:InterestPoint/Screen/Document\nstate\n");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(ReadFileBytes(data / "save.txt"),
            "{\"_interestPoints\":[{\"_id\":1,\"_introductionVisited\":true,"
            "\"_documentVisited\":true,\"_360Visited\":false,\"_gameVisited\":false,"
            "\"_gameCompleted\":false}]}");
  // The bundle's own versions were stored with its files.
  PosixPreferenceStore preferences(data / RunCommand::kPreferenceFile);
  EXPECT_EQ(preferences.GetInt("french", -1), 2);
  EXPECT_EQ(preferences.GetInt("english", -1), 3);

  outcome = RunVisitProgram(base);
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr("\"document\":true"));
  EXPECT_THAT(outcome.output, HasSubstr("\"introduction\":true"));
  EXPECT_THAT(outcome.output, HasSubstr("\"view\":false"));
}

TEST(VisitProgramTest, TheVisitorsTextSizeAndMotionAreKeptBetweenRunsOverTheDevicesOwn) {
  TempFolder data;
  const std::vector<std::string> base = {"run", "--data", data.path().string(), "--script", "-"};
  std::vector<std::string> large = base;
  large.insert(large.end(), {"--text-scale", "1.5", "--reduce-motion"});
  const std::string settings =
      "wait 4\ntap Header:Header/Bar/Settings\nframes 2\n"
      "tap 'Settings:Settings/Screen/Text size/Larger'\n"
      "tap 'Settings:Settings/Screen/Reduce motion'\nshow\n";
  VisitOutcome outcome = RunVisitProgram(large, settings);
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  // From the device's 150 % one step up, and the device's less motion switched back off.
  EXPECT_THAT(outcome.output, HasSubstr("[info] TEXT_SIZE 175\n"));
  EXPECT_THAT(outcome.output, HasSubstr("[info] REDUCE_MOTION False\n"));
  PosixPreferenceStore preferences(data / RunCommand::kPreferenceFile);
  EXPECT_EQ(preferences.GetInt("TextSize", -1), 175);
  EXPECT_EQ(preferences.GetInt("ReduceMotion", -1), 0);

  // The next run, on a device at its designed size, keeps the visitor's choices.
  outcome = RunVisitProgram(base, "wait 4\ntap Header:Header/Bar/Settings\nframes 2\nshow\n");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(outcome.output,
              HasSubstr("'Settings:Settings/Screen/Text size/Value' (Text) \"175\u202F%\""));
}

TEST(VisitProgramTest, UnreadableProgressIsReportedAndTheRunGoesOn) {
  TemporaryFolder folder;
  SmallBundle().WriteTo(folder);
  TempFolder data;
  // The text breaks off in the middle of an object, as a file cut short would. It is put there
  // before the start, because the program reads it as existing progress.
  TempFolder::Put(data / "save.txt", "{\"_interestPoints\":[{\"_id\":1,");
  std::vector<std::string> arguments = {"run", "--bundle", folder.path().string(), "--data",
                                        data.path().string()};
  const VisitOutcome outcome = RunVisitProgram(arguments);
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr("[error] SaveManager: cannot parse the progress file"));
  // The visit starts with nothing visited: no part of the broken file is taken over, though it
  // names interest point 1.
  EXPECT_THAT(outcome.output, HasSubstr("\"introduction\":false"));
}

}  // namespace
}  // namespace hv::test

namespace hv::test {
namespace {

// Follows an author's path through one folder: `new` makes the visit, `check` accepts it, `run`
// plays it to the end, and a second `new` must leave it as it is.
TEST(VisitProgramTest, ANewVisitPassesTheCheckRunsAndIsNeverWrittenOverAnother) {
  TempFolder temp;
  const std::string folder = (temp / "my-visit").string();
  VisitOutcome made = RunVisitProgram({"new", folder});
  ASSERT_EQ(made.status, 0) << made.output;
  EXPECT_THAT(made.output, HasSubstr("then run visit check " + folder));

  VisitOutcome checked = RunVisitProgram({"check", folder});
  EXPECT_EQ(checked.status, 0) << checked.output;
  // Compared whole and not by a part, so any extra warning about the new visit would fail the
  // test.
  EXPECT_EQ(checked.output, folder + ": sound, 1 interest point\n");

  // Every content of its interest point opens, and its quiz is won with the right answer.
  TempFolder data;
  // The frames after each tap let the opened screen appear before the next tap looks for its
  // target. The hotspot's text is closed before the game is opened, and the quiz needs three taps
  // in turn: start, answer, confirm.
  VisitOutcome run =
      RunVisitProgram({"run", "--bundle", folder, "--data", data.path().string(), "--script", "-"},
                      "wait 2.5\ntap 'Main:Map/Point 1'\nframes 2\n"
                      "tap InterestPoint:InterestPoint/Screen/Document\nframes 2\n"
                      "tap InterestPoint:InterestPoint/Screen/360\nframes 2\n"
                      "tap '360:360/Screen/Panorama 1/Hotspots/Spot 1'\nframes 2\n"
                      "tap \"Close\"\nframes 2\n"
                      "tap InterestPoint:InterestPoint/Screen/Game\nframes 2\n"
                      "tap \"Start\"\nframes 2\ntap \"Second answer (the right one)\"\nframes 2\n"
                      "tap \"Confirm\"\nframes 2\nstate\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr("[error]")));
  EXPECT_THAT(run.output, HasSubstr("\"title\":\"1. Name of the interest point\""));
  // Completion reaches 1.0 here with the introduction, document, view and game all opened and the
  // quiz won.
  EXPECT_THAT(run.output, HasSubstr("\"completion\":1.0"));

  // A second new visit in the same folder is refused and the first is kept.
  const std::string before = ReadFileBytes(temp / "my-visit" / "visit.json");
  VisitOutcome again = RunVisitProgram({"new", folder});
  EXPECT_EQ(again.status, 1) << again.output;
  EXPECT_THAT(again.output, HasSubstr("already exists and is not an empty folder"));
  EXPECT_EQ(ReadFileBytes(temp / "my-visit" / "visit.json"), before);
  // Leaving out the folder is a fault in the command line and gives 2, whereas the refusal to
  // write over a visit gives 1.
  EXPECT_EQ(RunVisitProgram({"new"}).status, 2);
}

}  // namespace
}  // namespace hv::test
