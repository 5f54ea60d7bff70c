// Cost of one content change in a visit of 1,000 interest points: the progress file rewritten
// whole through the atomic replace (real files), the content buttons recoloured, the log line.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/scene_initializer.h"
#include "content/interest_point.h"
#include "content/interest_point_manager.h"
#include "content/interest_points_data.h"
#include "content/save_manager.h"
#include "content/scene_loader.h"
#include "content/scriptable_list.h"
#include "platform/backends/posix/posix_data_folder.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/system/log.h"
#include "platform/system/scoped_log_sink.h"
#include "platform/system/scoped_service.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"

namespace {

// Keeps log calls on their usual path while leaving the cost of writing to a terminal out of the
// measurement.
class DiscardSink : public hv::LogSink {
 public:
  void Write(hv::LogLevel, std::string_view) override {}
};

// Builds a bare content scene: a root named after the scene, with its initializer and an empty
// Display child, so little besides the content change itself is measured.
hv::SceneBuilder ContentScene() {
  return [](hv::Scene& s) {
    hv::SceneObject* root = s.CreateRoot(s.name() + " root");
    root->AddComponent<hv::SceneInitializer>();
    root->CreateChild("Display");
  };
}

void BM_ContentChange(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::string folder = (std::filesystem::temp_directory_path() / "hv-bench-XXXXXX").string();
  if (!::mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  DiscardSink sink;
  hv::ScopedLogSink quiet(&sink);
  hv::PosixDataFolder data(folder);
  hv::ScopedService<hv::DataFolder> installed(&data);
  {
    hv::Engine engine;
    auto& assets = engine.assets();
    auto* slot = assets.Create<hv::InterestPoint>("Current");
    auto* list = assets.Create<hv::ScriptableList>("Interest points");
    for (int id = 1; id <= count; ++id) {
      auto* ip = assets.Create<hv::InterestPoint>("IP " + std::to_string(id));
      ip->_id = id;
      ip->_sceneName = "InterestPoint";
      ip->_currentInterestPoint = slot;
      ip->_contentIntroduction = assets.Create<hv::ContentIntroduction>("Intro");
      ip->_contentIntroduction->_sceneName = "Introduction";
      ip->_contentDocument = assets.Create<hv::ContentDocument>("Document");
      ip->_contentDocument->_sceneName = "Document";
      ip->_content360 = assets.Create<hv::Content360>("View");
      ip->_content360->_sceneName = "360";
      ip->_contentGame = assets.Create<hv::ContentGame>("Game");
      ip->_contentGame->_sceneName = "Game";
      list->_list.push_back(ip);
    }
    assets.ActivateAll();
    auto& scenes = engine.scenes();
    for (const char* name : {"Introduction", "Document", "360", "Game"}) {
      scenes.Register(name, ContentScene());
    }
    scenes.Register("Main", [&](hv::Scene& s) {
      hv::SceneObject* root = s.CreateRoot("Main root");
      root->AddComponent<hv::SceneLoader>();
      root->AddComponent<hv::SaveManager>()->_interestPoints = list;
    });
    scenes.Register("InterestPoint", [&](hv::Scene& s) {
      hv::SceneObject* root = s.CreateRoot("InterestPoint root");
      root->AddComponent<hv::SceneInitializer>();
      hv::SceneObject* display = root->CreateChild("Display");
      auto* screen = root->AddComponent<hv::InterestPointManager>();
      screen->_currentInterestPoint = slot;
      hv::Ref<hv::Image>* buttons[] = {&screen->_introductionButton, &screen->_documentButton,
                                       &screen->_view360Button, &screen->_gameButton};
      for (auto* button : buttons) {
        hv::SceneObject* object = display->CreateChild("Button");
        *button = object->AddComponent<hv::Image>();
        object->AddComponent<hv::Button>();
      }
    });
    for (const char* name : {"Main", "InterestPoint", "Introduction", "Document", "360"}) {
      scenes.LoadScene(name);
    }
    slot->Copy(*static_cast<hv::InterestPoint*>(list->_list[count / 2]));
    slot->OpenInterestPoint();
    engine.Step();

    bool document = false;
    for (auto _ : state) {
      document = !document;
      if (document) {
        slot->OpenDocument();
      } else {
        slot->OpenIntroduction();
      }
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_ContentChange)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A save's serialisation when every entry is new, as at the first save of a run; later saves
// serialise only the entries that changed.
void BM_WholeProgressText(benchmark::State& state) {
  hv::InterestPointsData data;
  data._interestPoints.resize(static_cast<std::size_t>(state.range(0)));
  for (std::size_t i = 0; i < data._interestPoints.size(); ++i) {
    // Only the id is set, from 1 upwards; the other fields keep their defaults, so the text is
    // that of untouched entries.
    data._interestPoints[i]._id = static_cast<int>(i + 1);
  }
  // DoNotOptimize counts as a use of the text, so the compiler cannot drop the call being timed.
  for (auto _ : state) benchmark::DoNotOptimize(data.ToJson());
}
BENCHMARK(BM_WholeProgressText)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
