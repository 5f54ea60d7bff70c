// `show` and a tap's target lookup on a map of many interest points: the demo visit with its
// interest points repeated over the map, run through the `visit run` composition root.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>

#include "authoring/bundle/demo_bundle.h"
#include "authoring/bundle/embedded_bundle_files.h"
#include "authoring/script/visit_script.h"
#include "bench_folder.h"
#include "exit_status.h"
#include "many_points_bundle.h"
#include "platform/scene/engine.h"
#include "run_command.h"

namespace {

class ManyPointsRun {
 public:
  ManyPointsRun(benchmark::State& state, int count) {
    WriteManyPointsBundle(bundle_.path(), count, {});
    hv::RunOptions options;
    options.bundle = bundle_.path().string();
    options.data = (data_.path() / "data").string();
    std::istringstream no_input;
    run_ = std::make_unique<hv::RunCommand>(options, transcript_);
    if (run_->Start(no_input) != hv::kExitOk || !run_->Settle()) {
      state.SkipWithError(transcript_.str().substr(0, 2000).c_str());
      run_.reset();
    }
  }

  // Runs one script line; false, with the error set, when it failed.
  bool Execute(benchmark::State& state, const std::string& line) {
    const hv::VisitScript script = hv::VisitScript::Parse(line + "\n");
    const hv::ScriptRunner::Result result = run_->Execute(script.commands().front());
    if (!result.ok()) {
      state.SkipWithError(result.message.c_str());
      return false;
    }
    return true;
  }

  bool started() const { return run_ != nullptr; }
  std::ostringstream& transcript() { return transcript_; }

 private:
  BenchFolder bundle_;
  BenchFolder data_;
  std::ostringstream transcript_;
  std::unique_ptr<hv::RunCommand> run_;
};

void BM_ShowMapOfInterestPoints(benchmark::State& state) {
  ManyPointsRun run(state, static_cast<int>(state.range(0)));
  if (!run.started()) return;
  for (auto _ : state) {
    run.transcript().str("");
    if (!run.Execute(state, "show")) return;
  }
  const std::string listing = run.transcript().str();
  state.counters["elements"] =
      static_cast<double>(std::count(listing.begin(), listing.end(), '\n'));
}
BENCHMARK(BM_ShowMapOfInterestPoints)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// A tap looks its target up among the visible elements, then runs its two frames; it opens the
// last interest point and goes back to the map.
void BM_TapOnAMapOfInterestPoints(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ManyPointsRun run(state, count);
  if (!run.started()) return;
  const std::string open = "tap '" + std::string("Main:Map/Point ") + std::to_string(count) + "'";
  for (auto _ : state) {
    run.transcript().str("");
    if (!run.Execute(state, open)) return;
    if (!run.Execute(state, "tap Header:Header/Bar/Back")) return;
  }
}
BENCHMARK(BM_TapOnAMapOfInterestPoints)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The frames alone that the two taps above run, to tell the lookup from the app's own work.
void BM_FramesOnAMapOfInterestPoints(benchmark::State& state) {
  ManyPointsRun run(state, static_cast<int>(state.range(0)));
  if (!run.started()) return;
  for (auto _ : state) {
    run.transcript().str("");
    if (!run.Execute(state, "frames 4")) return;
  }
}
BENCHMARK(BM_FramesOnAMapOfInterestPoints)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
