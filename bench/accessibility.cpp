// The accessibility tree's cost on the map of 5,000 interest points, against the frame it rides
// on: the engine's step and the frame builder's walk. The tree is walked again only in a frame
// where something shown changed; a frame where nothing did costs it a comparison of counters.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>

#include "authoring/bundle/demo_bundle.h"
#include "authoring/bundle/embedded_bundle_files.h"
#include "bench_folder.h"
#include "exit_status.h"
#include "many_points_bundle.h"
#include "platform/core/scene_changes.h"
#include "platform/render/texture_atlas.h"
#include "platform/scene/engine.h"
#include "platform/toolkit/accessibility_tree.h"
#include "platform/toolkit/frame_builder.h"
#include "run_command.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Each iteration is one frame of the settled map: the engine's step and the frame built, then
// the tree updated, walked again when `changed` (a frame in which something shown changed).
void MapFrame(benchmark::State& state, bool changed) {
  BenchFolder bundle, data;
  // Sixty to a row, close together on the 480 × 800 map.
  WriteManyPointsBundle(bundle.path(), static_cast<int>(state.range(0)), {60, 10, 20, 7, 9});
  hv::RunOptions options;
  options.bundle = bundle.path().string();
  options.data = (data.path() / "data").string();
  std::ostringstream transcript;
  std::istringstream no_input;
  hv::RunCommand run(options, transcript);
  if (run.Start(no_input) != hv::kExitOk || !run.Settle()) {
    state.SkipWithError(transcript.str().substr(0, 2000).c_str());
    return;
  }
  hv::TextureAtlas atlas;
  hv::AccessibilityTree tree;
  tree.Update(run.engine().scenes());
  double frame = 0, walk = 0;
  for (auto _ : state) {
    // As a change made during the frame: the frame is drawn from it, then the tree is built.
    if (changed) hv::SceneChanges::Note();
    const auto start = std::chrono::steady_clock::now();
    run.engine().Step();
    hv::FrameBuilder builder(atlas);
    benchmark::DoNotOptimize(builder.Build(run.engine().scenes()));
    const auto built = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(tree.Update(run.engine().scenes()));
    const auto end = std::chrono::steady_clock::now();
    frame += Seconds(built - start);
    walk += Seconds(end - built);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["frame_ms"] = frame / n * 1e3;
  state.counters["tree_ms"] = walk / n * 1e3;
  state.counters["tree_percent_of_frame"] = frame > 0 ? walk / frame * 100 : 0;
  state.counters["nodes"] = static_cast<double>(tree.nodes().size());
}

void BM_MapFrameTreeUnchanged(benchmark::State& state) { MapFrame(state, false); }
BENCHMARK(BM_MapFrameTreeUnchanged)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_MapFrameTreeRebuilt(benchmark::State& state) { MapFrame(state, true); }
BENCHMARK(BM_MapFrameTreeRebuilt)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
