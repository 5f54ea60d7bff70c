// How a visit's cost grows with its interest points, and what start-up costs against reading the
// bundle's files. Each figure is a ratio to a baseline measured in the same run, so that a busy
// machine moves both alike:
// - the starter bundle (`visit new`) repeated to 10, 1,000 and 5,000 interest points, each run
//   from nothing through the map's first frames to its teardown; the cost per interest point
//   beyond the 10-point visit, at 5,000 against at 1,000 (1 when the growth is linear);
// - `visit run` of the demo and of the starter, as whole processes, to their first frame,
//   against `cat` of the same files, with each process's peak memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "authoring/bundle/demo_bundle.h"
#include "authoring/publishing/starter_bundle_writer.h"
#include "bench_folder.h"
#include "exit_status.h"
#include "run_command.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// The starter bundle with its one interest point copied `count` times: its own keys, texts and
// game scene for each, the pictures shared, the buttons spread over the map.
void WriteStarterWith(const fs::path& root, int count) {
  std::string visit_json;
  std::map<std::string, std::string> languages;
  for (const auto& file : hv::StarterBundleWriter::Files()) {
    if (file.path == "visit.json") {
      visit_json = file.bytes;
    } else if (file.path.ends_with(".txt")) {
      languages[file.path] = file.bytes;
    } else {
      WriteFile(root / file.path, file.bytes);
    }
  }
  nlohmann::json visit = nlohmann::json::parse(visit_json);
  const std::string model = visit["interest_points"][0].dump();
  auto renamed = [](std::string text, int number) {
    const std::string to = "ip" + std::to_string(number) + "_";
    for (std::size_t at = text.find("ip1_"); at != std::string::npos;
         at = text.find("ip1_", at + to.size())) {
      text.replace(at, 4, to);
    }
    return text;
  };
  nlohmann::json points = nlohmann::json::array();
  for (int i = 1; i <= count; ++i) {
    nlohmann::json point = nlohmann::json::parse(renamed(model, i));
    point["number"] = i;
    point["game"]["scene"] = "Quiz " + std::to_string(i);
    point["map_position"] = {100 + (i * 37) % 880, 100 + (i * 53) % 1500};
    points.push_back(std::move(point));
  }
  visit["interest_points"] = std::move(points);
  WriteFile(root / "visit.json", visit.dump(1));
  for (const auto& [path, text] : languages) {
    std::string own, points_texts;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("ip1_")) {
        for (int i = 1; i <= count; ++i) points_texts += renamed(line, i) + "\n";
      } else {
        own += line + "\n";
      }
    }
    WriteFile(root / path, own + points_texts);
  }
}

// One visit from nothing through the map's first frames to its teardown, in seconds.
double RunVisit(benchmark::State& state, const fs::path& bundle, const fs::path& data) {
  const auto start = Clock::now();
  {
    hv::RunOptions options;
    options.bundle = bundle.string();
    options.data = data.string();
    options.script = "-";
    std::ostringstream transcript;
    std::istringstream script("wait 2.5\nframes 10\n");
    hv::RunCommand run(options, transcript);
    if (run.Start(script) != hv::kExitOk || run.Run() != hv::kExitOk) {
      state.SkipWithError(transcript.str().substr(0, 2000).c_str());
      return 0;
    }
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct ProcessRun {
  double seconds = 0;
  double peak_mb = 0;
  bool ok = false;
  bool exited = false;  // ended by itself, whatever its status
};

// Runs `argv` to its end with its output thrown away, timed, with its peak memory.
ProcessRun RunProcess(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  ProcessRun result;
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
      result.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
      result.exited = WIFEXITED(status);
      result.ok = result.exited && WEXITSTATUS(status) == 0;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// `visit run` to its first frame (a one-frame script) against `cat` of the bundle's files, each a
// whole process on a fresh data folder, the fastest of the iterations kept.
void StartupAgainstCat(benchmark::State& state, const fs::path& bundle) {
  BenchFolder scratch;
  const fs::path script = scratch.path() / "first-frame.script";
  WriteFile(script, "frames 1\n");
  std::vector<std::string> cat = {"cat"};
  for (auto& file : FilesUnder(bundle)) cat.push_back(file);
  double run_s = std::numeric_limits<double>::max(), cat_s = run_s, peak = 0, cat_peak = 0;
  int launch = 0;
  for (auto _ : state) {
    const ProcessRun read = RunProcess(cat);
    const ProcessRun run =
        RunProcess({HV_VISIT_PROGRAM, "run", "--bundle", bundle.string(), "--data",
                    (scratch.path() / ("data" + std::to_string(launch++))).string(), "--script",
                    script.string()});
    if (!read.ok || !run.ok) {
      state.SkipWithError("cat or visit run failed");
      return;
    }
    cat_s = std::min(cat_s, read.seconds);
    run_s = std::min(run_s, run.seconds);
    peak = std::max(peak, run.peak_mb);
    cat_peak = std::max(cat_peak, read.peak_mb);
  }
  state.counters["run_ms"] = run_s * 1e3;
  state.counters["cat_ms"] = cat_s * 1e3;
  state.counters["ratio_to_cat"] = run_s / cat_s;
  state.counters["peak_rss_MB"] = peak;
  // A child's peak starts from this program's size before exec: cat's shows that floor.
  state.counters["cat_peak_rss_MB"] = cat_peak;
}

void BM_DemoStartupAgainstCat(benchmark::State& state) {
  BenchFolder bundle;
  for (const hv::EmbeddedFile& file : hv::EmbeddedDemoFiles()) {
    WriteFile(bundle.path() / std::string(file.path), std::string(file.bytes));
  }
  StartupAgainstCat(state, bundle.path());
}
BENCHMARK(BM_DemoStartupAgainstCat)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_StarterStartupAgainstCat(benchmark::State& state) {
  BenchFolder root;
  const fs::path bundle = root.path() / "starter";
  if (!hv::StarterBundleWriter::Write(bundle).ok()) {
    state.SkipWithError("the starter bundle could not be written");
    return;
  }
  StartupAgainstCat(state, bundle);
}
BENCHMARK(BM_StarterStartupAgainstCat)->Iterations(10)->Unit(benchmark::kMillisecond);

// `visit check` as a whole process of a starter bundle of `count` points, each with its own copy
// of every picture, against one of 10: its time per point and its peak memory, which should not
// grow with the pictures since the check holds one at a time.
void BM_CheckWithManyPictures(benchmark::State& state) {
  BenchFolder root;
  std::map<int, ProcessRun> fastest;
  for (int count : {10, 100}) {
    const fs::path bundle = root.path() / std::to_string(count);
    WriteStarterWith(bundle, count);
    nlohmann::json visit = nlohmann::json::parse(std::ifstream(bundle / "visit.json"));
    for (int i = 0; i < count; ++i) {
      // Every picture path of the point gets a copy of its own.
      std::function<void(nlohmann::json&)> own = [&](nlohmann::json& value) {
        if (value.is_object() || value.is_array()) {
          for (auto& member : value) own(member);
        } else if (value.is_string() && value.get<std::string>().starts_with("pictures/")) {
          const std::string from = value.get<std::string>();
          const std::string to = "pictures/" + std::to_string(i) + "/" + from.substr(9);
          fs::create_directories((bundle / to).parent_path());
          fs::copy_file(bundle / from, bundle / to, fs::copy_options::overwrite_existing);
          value = to;
        }
      };
      own(visit["interest_points"][i]);
    }
    WriteFile(bundle / "visit.json", visit.dump(1));
  }
  for (auto _ : state) {
    for (int count : {10, 100}) {
      const ProcessRun run =
          RunProcess({HV_VISIT_PROGRAM, "check", (root.path() / std::to_string(count)).string()});
      // A hundred panoramas take more than a phone gives once decoded, which the check reports.
      if (!run.exited) {
        state.SkipWithError(("visit check failed on " + std::to_string(count)).c_str());
        return;
      }
      auto [it, fresh] = fastest.emplace(count, run);
      if (!fresh && run.seconds < it->second.seconds) it->second.seconds = run.seconds;
      it->second.peak_mb = std::max(it->second.peak_mb, run.peak_mb);
    }
  }
  state.counters["ms_10"] = fastest[10].seconds * 1e3;
  state.counters["ms_100"] = fastest[100].seconds * 1e3;
  state.counters["ratio_per_point_100_to_10"] =
      (fastest[100].seconds / 100) / (fastest[10].seconds / 10);
  state.counters["peak_rss_MB_10"] = fastest[10].peak_mb;
  state.counters["peak_rss_MB_100"] = fastest[100].peak_mb;
}
BENCHMARK(BM_CheckWithManyPictures)->Iterations(3)->Unit(benchmark::kMillisecond);

// Registered after the start-up benchmarks, whose processes would start from its size.
void BM_GrowthWithInterestPoints(benchmark::State& state) {
  const std::vector<int> sizes = {10, 1000, 5000};
  BenchFolder root;
  for (int n : sizes) WriteStarterWith(root.path() / std::to_string(n), n);
  std::map<int, double> fastest;
  int launch = 0;
  for (auto _ : state) {
    for (int n : sizes) {
      const fs::path data = root.path() / ("data" + std::to_string(launch++));
      const double seconds = RunVisit(state, root.path() / std::to_string(n), data);
      if (seconds == 0) return;
      auto [it, fresh] = fastest.emplace(n, seconds);
      if (!fresh) it->second = std::min(it->second, seconds);
    }
  }
  const double base = fastest[10];
  const double at_1000 = (fastest[1000] - base) / (1000 - 10);
  const double at_5000 = (fastest[5000] - base) / (5000 - 10);
  for (int n : sizes) state.counters["ms_" + std::to_string(n)] = fastest[n] * 1e3;
  state.counters["us_per_point_1000"] = at_1000 * 1e6;
  state.counters["us_per_point_5000"] = at_5000 * 1e6;
  state.counters["ratio_5000_to_1000"] = at_5000 / at_1000;
}
BENCHMARK(BM_GrowthWithInterestPoints)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
