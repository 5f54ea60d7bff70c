#include "content/scene_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scene_initializer.h"
#include "base/logger.h"
#include "content/content_game.h"
#include "platform/core/scene_object.h"
#include "support/world_test.h"

namespace hv {
namespace {

using Trace = std::vector<std::string>;

// Stops the loader at its first frame, which comes before the load task can resume.
class LoaderStopper : public Component {
  HV_KIND(LoaderStopper)

 public:
  SceneLoader* loader = nullptr;

 protected:
  void OnFirstFrame() override { loader->scene_object().SetActive(false); }
};

class SceneLoaderTest : public test::WorldTest {
 protected:
  SceneLoaderTest() {
    Logger::_debug = true;
    Register("Main",
             [this](Scene& s) { loader = s.CreateRoot("Loader")->AddComponent<SceneLoader>(); });
    for (const char* name : {"Game", "Document"}) {
      Register(name, [this, name](Scene& s) {
        SceneObject* root = s.CreateRoot(std::string(name) + " root");
        root->AddComponent<SceneInitializer>();
        root->CreateChild("Display");
        if (stop == Stop::kDuringBuild) loader->scene_object().SetActive(false);
        if (stop == Stop::kAtFirstFrame) root->AddComponent<LoaderStopper>()->loader = loader;
      });
    }
    Register("Spare loader", [](Scene& s) { s.CreateRoot("Spare")->AddComponent<SceneLoader>(); });
    Load("Main");
    game = engine().assets().Create<ContentGame>("Game 1");
    game->_sceneName = "Game";
    engine().assets().ActivateAll();
    loader->OnLoadBegin.Subscribe(&witness, 1, [this](Content::Type t) {
      trace.push_back("OnLoadBegin " + std::string(Content::TypeName(t)) + " state " +
                      std::string(Content::StateName(game->_currentState)));
    });
    loader->OnLoadEnd.Subscribe(&witness, 1, [this](Content::Type t) {
      trace.push_back("OnLoadEnd " + std::string(Content::TypeName(t)) + " frame " +
                      std::to_string(engine().clock().frame_count()));
    });
    log().Clear();
  }
  ~SceneLoaderTest() override { Logger::_debug = false; }

  void StartLoad() {
    loader->LoadSceneAsyncAdditive(
        game, [this] { trace.push_back("begin callback"); },
        [this] { trace.push_back("end callback"); });
  }
  SceneObject* GameDisplay() {
    return scenes().GetSceneByName("Game")->root_objects()[0]->child(0);
  }

  int GameCopies() {
    int copies = 0;
    for (Scene* scene : scenes().loaded_scenes()) copies += scene->name() == "Game";
    return copies;
  }

  // When the game scene itself stops the loader, in the frame it comes in.
  enum class Stop { kNo, kDuringBuild, kAtFirstFrame };

  struct Witness : Object{HV_KIND(Witness)} witness;
  Stop stop = Stop::kNo;
  SceneLoader* loader = nullptr;
  ContentGame* game = nullptr;
  Trace trace;
};

TEST_F(SceneLoaderTest, BeginRunsInsideTheRequestAndEndAtTheEndOfTheCompletionFrame) {
  scenes().SetLoadTime("Game", 0.05);
  StartLoad();
  EXPECT_EQ(trace, (Trace{"begin callback", "OnLoadBegin Game state NOT_LOADED"}));
  EXPECT_EQ(game->_currentState, Content::State::LOADING);
  EXPECT_EQ(log().Lines(), (Trace{"[info] SCENE_LOADER: content [Game] is LOADING"}));
  EXPECT_TRUE(loader->loaded_scenes().empty());

  Step(2);  // 2/60 s < 0.05 s
  EXPECT_EQ(trace.size(), 2u);
  Step();
  const auto completion_frame = engine().clock().frame_count();
  EXPECT_EQ(game->_currentState, Content::State::LOADED);
  ASSERT_EQ(loader->loaded_scenes().size(), 1u);
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_EQ(trace[2], "end callback");
  EXPECT_EQ(trace[3], "OnLoadEnd Game frame " + std::to_string(completion_frame));
  EXPECT_FALSE(GameDisplay()->active_self()) << "a scene loaded beside Main starts hidden";
}

TEST_F(SceneLoaderTest, LoadedLineCarriesTheElapsedScaledTime) {
  struct Case {
    double frame;
    float time_scale;
    const char* elapsed;
  };
  for (Case c : {Case{0.5, 1.0f, "1.5"}, Case{0.5, 0.0f, "0"}}) {
    engine().clock().SetFrameDelta(c.frame);
    engine().clock().SetTimeScale(c.time_scale);
    scenes().SetLoadTime("Game", 1.5);
    log().Clear();
    StartLoad();
    Step(3);
    EXPECT_EQ(log().Lines(), (Trace{"[info] SCENE_LOADER: content [Game] is LOADING",
                                    std::string("[info] SCENE_LOADER: content [Game] is LOADED (") +
                                        c.elapsed + "sec)"}));
    loader->Unload(game);
    Step();
  }
}

TEST_F(SceneLoaderTest, ToggleAndActivateFollowTheScene) {
  ContentGame* document = engine().assets().Create<ContentGame>("Doc");
  document->_sceneName = "Document";
  loader->ToggleScene(document, true);
  EXPECT_EQ(document->_currentState, Content::State::NOT_LOADED);
  EXPECT_EQ(log().Lines(),
            (Trace{"[warning] Document is not currently loaded. Please load the content before "
                   "trying to activate or deactivate it."}));

  loader->LoadSceneAdditive("Document");
  Scene* main = scenes().GetSceneByName("Main");
  Scene* doc_scene = scenes().GetSceneByName("Document");
  SceneObject* display = doc_scene->root_objects()[0]->child(0);
  loader->Activate("Document");
  EXPECT_TRUE(display->active_self());
  EXPECT_EQ(scenes().active_scene(), main) << "showing by name keeps the active scene";
  loader->Deactivate("Document");
  loader->Activate(document);
  EXPECT_EQ(scenes().active_scene(), doc_scene);
  EXPECT_EQ(document->_currentState, Content::State::RUNNING);
  loader->Deactivate(document);
  EXPECT_EQ(document->_currentState, Content::State::LOADED);
  EXPECT_FALSE(display->active_self());
  loader->ToggleScene("Nowhere", true);  // silently nothing
  EXPECT_EQ(log().Lines().size(), 1u);
}

TEST_F(SceneLoaderTest, UnloadLogsAndTakesTheSceneOutNextFrame) {
  StartLoad();
  Step();
  log().Clear();
  loader->Unload(game);
  EXPECT_EQ(log().Lines(), (Trace{"[info] SCENE_LOADER: unload Game"}));
  EXPECT_EQ(game->_currentState, Content::State::NOT_LOADED);
  EXPECT_TRUE(loader->loaded_scenes().empty());
  EXPECT_EQ(scenes().unused_asset_releases(), 1);
  Step();
  EXPECT_FALSE(scenes().IsLoaded("Game"));
  loader->Unload(game);  // not in the list: no log
  EXPECT_EQ(log().Lines().size(), 1u);
}

TEST_F(SceneLoaderTest, UnloadAskedDuringALoadIsCarriedOutWhenItCompletes) {
  scenes().SetLoadTime("Game", 0.1);
  StartLoad();
  Step();
  loader->Unload(game);  // the visitor left before the scene came in
  EXPECT_EQ(game->_currentState, Content::State::LOADING);
  Step(10);
  EXPECT_EQ(game->_currentState, Content::State::NOT_LOADED);
  EXPECT_TRUE(loader->loaded_scenes().empty());
  EXPECT_FALSE(scenes().IsLoaded("Game"));
  EXPECT_TRUE(log().Contains("SCENE_LOADER: unload Game"));
  // The game button's lock is always lifted.
  EXPECT_EQ(trace.back().rfind("OnLoadEnd Game", 0), 0u);
}

TEST_F(SceneLoaderTest, SecondLoadDuringALoadStartsNoSecondTaskAndKeepsTheScene) {
  scenes().SetLoadTime("Game", 0.1);
  StartLoad();
  Step();
  loader->Unload(game);
  StartLoad();  // re-entered before the scene came in
  Step(10);
  EXPECT_EQ(scenes().scene_count(), 2) << "one copy of the game scene beside Main";
  EXPECT_EQ(loader->loaded_scenes().size(), 1u);
  EXPECT_EQ(game->_currentState, Content::State::LOADED);
  int loading_lines = 0;
  for (const auto& line : log().Lines())
    loading_lines += line.find("is LOADING") != std::string::npos;
  EXPECT_EQ(loading_lines, 1);
  EXPECT_FALSE(log().Contains("unload"));
}

TEST_F(SceneLoaderTest, ALoadStoppedWithItsLoaderLeavesNoSceneAndDoesNotBlockTheNextLoad) {
  struct Case {
    const char* what;
    Stop by_scene;  // kNo: the test stops the loader while the scene manager works on the load
    bool destroy;   // else deactivated; a destroyed loader gives way to another one
  };
  for (Case c : {Case{"deactivated while loading", Stop::kNo, false},
                 Case{"deactivated while its scene is built", Stop::kDuringBuild, false},
                 Case{"deactivated when its scene is in", Stop::kAtFirstFrame, false},
                 Case{"destroyed while loading", Stop::kNo, true}}) {
    SCOPED_TRACE(c.what);
    scenes().SetLoadTime("Game", 0.05);
    stop = c.by_scene;
    StartLoad();
    Step();
    EXPECT_EQ(game->_currentState, Content::State::LOADING);
    if (c.by_scene == Stop::kNo) {
      if (c.destroy) {
        loader->scene_object().Destroy();
      } else {
        loader->scene_object().SetActive(false);
      }
    }
    Step(5);
    EXPECT_EQ(game->_currentState, Content::State::NOT_LOADED);
    EXPECT_EQ(GameCopies(), 0) << "nobody would keep the scene";
    EXPECT_TRUE(log().Contains(LogLevel::Warning,
                               "SCENE_LOADER: content [Game] is NOT_LOADED: "
                               "its load stopped with the scene loader"));

    stop = Stop::kNo;
    if (c.destroy) {
      Load("Spare loader");
    } else {
      loader->scene_object().SetActive(true);
    }
    SceneLoader* next = SceneLoader::Instance();
    ASSERT_NE(next, nullptr);
    next->LoadSceneAsyncAdditive(game, nullptr, nullptr);
    Step(5);
    EXPECT_EQ(game->_currentState, Content::State::LOADED) << "the content loads again";
    EXPECT_EQ(next->loaded_scenes(), (std::vector<Content*>{game}));
    EXPECT_EQ(GameCopies(), 1);
    next->Unload(game);
    Step();
    if (c.destroy) {
      scenes().UnloadSceneAsync("Spare loader");
      Step();
      break;  // the fixture's loader is gone
    }
  }
}

TEST_F(SceneLoaderTest, ARefusedLoadDoesNotBlockTheNextOne) {
  // An inactive loader cannot run a load.
  loader->scene_object().SetActive(false);
  StartLoad();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(game->_currentState, Content::State::NOT_LOADED);
  EXPECT_TRUE(log().Contains(LogLevel::Warning,
                             "SCENE_LOADER: content [Game] is not loaded: "
                             "the scene loader is not active"));
  loader->scene_object().SetActive(true);
  StartLoad();
  Step();
  EXPECT_EQ(game->_currentState, Content::State::LOADED);
  loader->Unload(game);
  Step();

  // The scene manager refuses a scene it does not know; the events still pair up.
  trace.clear();
  game->_sceneName = "Missing";
  StartLoad();
  Step(2);
  EXPECT_EQ(game->_currentState, Content::State::NOT_LOADED);
  EXPECT_TRUE(loader->loaded_scenes().empty());
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_EQ(trace.back().rfind("OnLoadEnd Game", 0), 0u);
  game->_sceneName = "Game";
  StartLoad();
  Step();
  EXPECT_EQ(game->_currentState, Content::State::LOADED);
}

TEST_F(SceneLoaderTest, ShowingOrHidingNoContentIsLoggedAndSkipped) {
  loader->Activate(static_cast<Content*>(nullptr));
  loader->ToggleScene(static_cast<Content*>(nullptr), false);
  EXPECT_EQ(log().Lines(), (Trace{"[warning] SCENE_LOADER: no content to activate",
                                  "[warning] SCENE_LOADER: no content to show or hide"}));
}

TEST_F(SceneLoaderTest, LoadingTwiceOrNothingIsSilent) {
  StartLoad();
  Step();
  trace.clear();
  StartLoad();
  loader->LoadSceneAsyncAdditive(nullptr, nullptr, nullptr);
  loader->LoadSceneAdditive(static_cast<Content*>(nullptr));
  EXPECT_TRUE(trace.empty());
}

TEST_F(SceneLoaderTest, LoggerIsSilentInAReleaseBuildUnlessDebugIsSet) {
  Logger::_debug = false;
  loader->Unload("Anything");
  Logger::LogWarning("w");
  EXPECT_TRUE(log().Lines().empty());
  Logger::_debug = true;
  Logger::Log("i");
  Logger::LogWarning("w");
  Logger::LogError("e");
  Logger::LogException(std::runtime_error("x"));
  EXPECT_EQ(log().Lines(), (Trace{"[info] i", "[warning] w", "[error] e", "[exception] x"}));
}

}  // namespace
}  // namespace hv
