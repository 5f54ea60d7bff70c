// The accessibility tree's cost on the map of 5,000 interest points, against the frame it rides
// on: the engine's step and the frame builder's walk. The tree is walked again only in a frame
// where something shown changed (here a heading's text); a frame where nothing did costs it a
// comparison of counters. Walked along the frame builder, it reads elements the frame has just
// brought into the cache; walked on its own after the frame, it reads them again from memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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
#include "platform/core/scene_object.h"
#include "platform/render/texture_atlas.h"
#include "platform/scene/engine.h"
#include "platform/toolkit/accessibility_tree.h"
#include "platform/toolkit/frame_builder.h"
#include "platform/toolkit/hit_tester.h"
#include "platform/toolkit/text.h"
#include "run_command.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// A text the tree reads (a heading, say), so that changing it changes the tree.
hv::Text* ReadText(const hv::SceneManager& scenes, const hv::AccessibilityTree& tree) {
  hv::Text* found = nullptr;
  auto visit = [&](auto& self, const hv::SceneObject& object) -> void {
    if (found || object.destroyed() || !object.active_in_hierarchy()) return;
    if (auto* text = object.GetComponent<hv::Text>(); text && !text->text().empty()) {
      for (const hv::AccessibilityTree::Node& node : tree.nodes()) {
        if (node.role == hv::AccessibilityTree::Role::kHeading && node.name == text->text()) {
          found = text;
          return;
        }
      }
    }
    for (std::size_t i = 0; i < object.child_count(); ++i) self(self, *object.child(i));
  };
  for (hv::SceneObject* root : hv::HitTester::RootsInDrawingOrder(scenes)) visit(visit, *root);
  return found;
}

enum class Road {
  kUnchanged,   // nothing shown changes
  kOwnWalk,     // a heading changes; the tree walks the scenes itself after the frame
  kAlongFrame,  // a heading changes; the tree walks along the frame builder
};

// Each iteration is one frame of the settled map: the engine's step and the frame built, then
// the tree updated. Along the frame, the tree's cost is what a frame with it costs more than one
// without: the two alternate, so that the machine's drift falls on both alike. It can come out a
// little below nothing: the tree's walk reads first what the builder would fetch from memory.
void MapFrame(benchmark::State& state, Road road) {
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
  const hv::SceneManager& scenes = run.engine().scenes();
  hv::TextureAtlas atlas;
  hv::AccessibilityTree tree;
  tree.Update(scenes);
  hv::Text* heading = road == Road::kUnchanged ? nullptr : ReadText(scenes, tree);
  if (road != Road::kUnchanged && !heading) {
    state.SkipWithError("no heading on the map to change");
    return;
  }
  const std::string title = heading ? heading->text() : std::string();
  const std::uint64_t version = tree.version();
  double frame_total = 0, with_tree_build = 0, without_tree_build = 0, walk = 0;
  std::int64_t frames_with = 0, frames_without = 0, frame = 0;
  for (auto _ : state) {
    const bool along = road == Road::kAlongFrame;
    // Along the frame, every other pair of frames is drawn without the tree; the heading changes
    // in every frame.
    const bool tree_frame = !along || frame / 2 % 2 == 0;
    if (heading) heading->SetText(frame % 2 == 0 ? title + " *" : title);
    ++frame;
    const auto start = std::chrono::steady_clock::now();
    run.engine().Step();
    const auto stepped = std::chrono::steady_clock::now();
    hv::FrameBuilder builder(atlas, along && tree_frame ? &tree : nullptr);
    benchmark::DoNotOptimize(builder.Build(scenes));
    const auto built = std::chrono::steady_clock::now();
    if (tree_frame) benchmark::DoNotOptimize(tree.Update(scenes));
    const auto end = std::chrono::steady_clock::now();
    frame_total += Seconds(end - start);
    if (along && !tree_frame) {
      without_tree_build += Seconds(built - stepped);
      ++frames_without;
    } else {
      // The step does not depend on the tree: leaving it out of the comparison keeps its noise
      // out of the difference.
      with_tree_build += Seconds(end - stepped);
      ++frames_with;
      walk += Seconds(end - built);
    }
  }
  if (road != Road::kUnchanged && tree.version() == version) {
    state.SkipWithError("the tree did not read the changed heading");
    return;
  }
  // Whichever road it took, the tree reads what a walk of its own reads now.
  if (road == Road::kAlongFrame && frame % 4 >= 2) {
    run.engine().Step();  // the last frame was drawn without it
    hv::FrameBuilder(atlas, &tree).Build(scenes);
    tree.Update(scenes);
  }
  hv::AccessibilityTree own;
  own.Update(scenes);
  if (own.ToText() != tree.ToText()) {
    state.SkipWithError("the tree differs from a walk of its own");
    return;
  }
  const auto mean = [](double total, std::int64_t count) {
    return total / static_cast<double>(std::max<std::int64_t>(count, 1));
  };
  double frame_s = 0, tree_s = 0;
  if (road == Road::kAlongFrame) {
    tree_s = mean(with_tree_build, frames_with) - mean(without_tree_build, frames_without);
    frame_s = mean(frame_total, frame) - tree_s * static_cast<double>(frames_with) /
                                             static_cast<double>(std::max<std::int64_t>(frame, 1));
    state.counters["update_ms"] = mean(walk, frames_with) * 1e3;
  } else {
    tree_s = mean(walk, frames_with);
    frame_s = mean(frame_total, frame) - tree_s;
  }
  state.counters["frame_ms"] = frame_s * 1e3;
  state.counters["tree_ms"] = tree_s * 1e3;
  state.counters["tree_percent_of_frame"] = frame_s > 0 ? tree_s / frame_s * 100 : 0;
  state.counters["nodes"] = static_cast<double>(tree.nodes().size());
}

void BM_MapFrameTreeUnchanged(benchmark::State& state) { MapFrame(state, Road::kUnchanged); }
BENCHMARK(BM_MapFrameTreeUnchanged)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_MapFrameTreeOwnWalk(benchmark::State& state) { MapFrame(state, Road::kOwnWalk); }
BENCHMARK(BM_MapFrameTreeOwnWalk)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_MapFrameTreeAlongFrame(benchmark::State& state) { MapFrame(state, Road::kAlongFrame); }
BENCHMARK(BM_MapFrameTreeAlongFrame)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(4);

}  // namespace

BENCHMARK_MAIN();
