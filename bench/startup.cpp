// Start-up of `visit run` on the demo: from nothing to the end of the first frame, through the
// same composition root as the command, for a first launch and for a returning visitor; and the
// process's peak memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "bench_folder.h"
#include "exit_status.h"
#include "platform/scene/engine.h"
#include "run_command.h"

namespace {

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
}

// One launch to the end of its first frame. The run's teardown is not timed.
void LaunchToFirstFrame(benchmark::State& state, const std::filesystem::path& data) {
  hv::RunOptions options;
  options.data = data.string();
  std::ostringstream transcript;
  std::istringstream no_input;
  auto run = std::make_unique<hv::RunCommand>(options, transcript);
  if (run->Start(no_input) != hv::kExitOk) {
    state.SkipWithError(transcript.str().c_str());
    return;
  }
  run->engine().Step();
  benchmark::DoNotOptimize(transcript.str().size());
  state.PauseTiming();
  run.reset();
  state.ResumeTiming();
}

void BM_FirstLaunchToFirstFrame(benchmark::State& state) {
  BenchFolder root;
  int launch = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path data = root.path() / std::to_string(launch++);
    state.ResumeTiming();
    LaunchToFirstFrame(state, data);
  }
  state.counters["peak_rss_MB"] = PeakMemoryMegabytes();
}
BENCHMARK(BM_FirstLaunchToFirstFrame)->Unit(benchmark::kMillisecond);

// A data folder that holds progress, preferences and downloaded language files.
void BM_ReturningLaunchToFirstFrame(benchmark::State& state) {
  BenchFolder data;
  {
    hv::RunOptions options;
    options.data = data.path().string();
    options.script = "-";
    std::ostringstream transcript;
    std::istringstream script("wait 2.5\ntap \"1\"\nframes 2\ntap \"Document\"\nframes 2\n");
    hv::RunCommand run(options, transcript);
    if (run.Start(script) != hv::kExitOk || run.Run() != hv::kExitOk) {
      state.SkipWithError(transcript.str().c_str());
      return;
    }
  }
  for (auto _ : state) LaunchToFirstFrame(state, data.path());
  state.counters["peak_rss_MB"] = PeakMemoryMegabytes();
}
BENCHMARK(BM_ReturningLaunchToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
