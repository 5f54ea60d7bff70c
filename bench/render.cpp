// One frame of the demo drawn offscreen through EGL (software rendering where there is no GPU):
// the map, the interest point screen and the 360 view, each against a frame that only clears
// the screen, in the same run. Counters: draw calls per frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "authoring/script/visit_script.h"
#include "bench_folder.h"
#include "exit_status.h"
#include "platform/backends/desktop/offscreen_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "run_command.h"

namespace {

// The demo after the script, on a fresh data folder.
struct Demo {
  BenchFolder data;
  std::ostringstream transcript;
  std::unique_ptr<hv::RunCommand> run;

  bool Start(const std::string& script) {
    hv::RunOptions options;
    options.data = data.path().string();
    run = std::make_unique<hv::RunCommand>(options, transcript);
    std::istringstream no_input;
    if (run->Start(no_input) != hv::kExitOk) return false;
    const hv::VisitScript parsed = hv::VisitScript::Parse(script);
    for (const hv::VisitScript::Command& command : parsed.commands()) {
      if (!run->Execute(command).ok()) return false;
    }
    return true;
  }
};

void DrawFrames(benchmark::State& state, const std::string& script) {
  Demo demo;
  if (!demo.Start(script)) {
    state.SkipWithError(("the demo did not get there: " + demo.transcript.str()).c_str());
    return;
  }
  hv::OffscreenRenderer renderer;
  hv::FrameStats stats;
  std::string error;
  // The first frame packs and uploads the pictures; the benchmark times the frames after it.
  if (!renderer.Draw(demo.run->engine().scenes(), stats, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    renderer.Draw(demo.run->engine().scenes(), stats, error);
    benchmark::DoNotOptimize(stats.draw_calls);
  }
  state.counters["draw_calls"] = stats.draw_calls;
  state.counters["uploads"] = stats.texture_uploads;
}

void BM_ClearOnly(benchmark::State& state) {
  hv::Engine engine;
  hv::OffscreenRenderer renderer;
  hv::FrameStats stats;
  std::string error;
  if (!renderer.Draw(engine.scenes(), stats, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    renderer.Draw(engine.scenes(), stats, error);
    benchmark::DoNotOptimize(stats.draw_calls);
  }
  state.counters["draw_calls"] = stats.draw_calls;
}
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond);

void BM_Map(benchmark::State& state) { DrawFrames(state, "wait 2.5\n"); }
BENCHMARK(BM_Map)->Unit(benchmark::kMillisecond);

void BM_InterestPointScreen(benchmark::State& state) {
  DrawFrames(state, "wait 2.5\ntap \"1\"\nframes 2\n");
}
BENCHMARK(BM_InterestPointScreen)->Unit(benchmark::kMillisecond);

void BM_View360(benchmark::State& state) {
  DrawFrames(state, "wait 2.5\ntap \"1\"\nframes 2\ntap \"360° view\"\nframes 30\n");
}
BENCHMARK(BM_View360)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
