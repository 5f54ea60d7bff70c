#include <benchmark/benchmark.h>
#include <stdlib.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "localisation/language_file_parser.h"
#include "localisation/language_manager.h"
#include "platform/backends/posix/posix_data_folder.h"
#include "platform/system/log.h"
#include "platform/system/log_sink.h"
#include "platform/system/scoped_service.h"

namespace {

// About 1 MB and 20,000 entries, shaped like a real language file: snake-case keys, sentences
// of varied length, a few escapes and comments, CR LF line ends.
const std::string& LanguageFile() {
  static const std::string file = [] {
    std::string text;
    text.reserve(1 << 20);
    const std::string words[] = {"the ", "castle ", "tower ", "was ",   "built ",
                                 "in ",  "stone ",  "by ",    "monks ", "and "};
    for (int i = 0; i < 20000; ++i) {
      if (i % 500 == 0) text += "# section " + std::to_string(i / 500) + "\r\n";
      text += "poi_" + std::to_string(i / 10) + "_text_" + std::to_string(i % 10) + "=";
      const int length = 3 + (i * 7) % 5;
      for (int w = 0; w < length; ++w) text += words[(i + w * 3) % 10];
      if (i % 8 == 0) text += "\\nsee the map";
      text += "\r\n";
    }
    return text;
  }();
  return file;
}

void BM_CountLines(benchmark::State& state) {
  const std::string& file = LanguageFile();
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::count(file.begin(), file.end(), '\n'));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_CountLines);

void BM_ParseLanguageFile(benchmark::State& state) {
  const std::string& file = LanguageFile();
  const auto line_ends = static_cast<hv::LanguageFileParser::LineEnds>(state.range(0));
  for (auto _ : state) {
    auto result = hv::LanguageFileParser::Parse(file, line_ends);
    benchmark::DoNotOptimize(result.texts.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
  state.counters["entries"] =
      static_cast<double>(hv::LanguageFileParser::Parse(file, line_ends).texts.size());
}
BENCHMARK(BM_ParseLanguageFile)
    ->ArgName("resource")
    ->Arg(static_cast<int>(hv::LanguageFileParser::LineEnds::kCrLfLfOrCr))
    ->Arg(static_cast<int>(hv::LanguageFileParser::LineEnds::kCrLfOrLf))
    ->Unit(benchmark::kMicrosecond);

class SilentSink : public hv::LogSink {
 public:
  void Write(hv::LogLevel, std::string_view) override {}
};

// A folder holding the benchmark's language file as a downloaded file, removed at the end.
class DownloadedLanguageFolder {
 public:
  DownloadedLanguageFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hv-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    root_ = pattern;
    std::filesystem::create_directories(root_ / "Languages");
    std::ofstream(root_ / "Languages" / "french", std::ios::binary) << LanguageFile();
  }
  ~DownloadedLanguageFolder() {
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  bool ok() const { return !root_.empty(); }
  std::string path() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

// The plain count of the file's lines, read through the same data folder as the load below.
void BM_CountLinesOfDownloadedFile(benchmark::State& state) {
  DownloadedLanguageFolder root;
  if (!root.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  hv::PosixDataFolder folder(root.path());
  const std::string file = folder.Path() + "/Languages/french";
  for (auto _ : state) {
    auto text = folder.ReadText(file);
    benchmark::DoNotOptimize(std::count(text->begin(), text->end(), '\n'));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LanguageFile().size()));
}
BENCHMARK(BM_CountLinesOfDownloadedFile)->Unit(benchmark::kMicrosecond);

// The whole load as the app does it: the downloaded file read from a real folder, parsed into
// the live map, the event raised and the change logged.
void BM_LoadLanguageFromDataFolder(benchmark::State& state) {
  DownloadedLanguageFolder root;
  if (!root.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  hv::PosixDataFolder folder(root.path());
  hv::ScopedService<hv::DataFolder> use(&folder);
  SilentSink sink;
  hv::Log::SetSink(&sink);
  hv::LanguageManager manager;
  manager._localDirectory = "Languages/";
  for (auto _ : state) {
    manager.LoadLanguage(hv::LanguageManager::Languages::french);
    benchmark::DoNotOptimize(manager._texts->size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LanguageFile().size()));
  state.counters["entries"] = static_cast<double>(manager._texts->size());
  hv::Log::SetSink(nullptr);
}
BENCHMARK(BM_LoadLanguageFromDataFolder)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // glibc moves its mmap and trim thresholds up as large blocks are freed, so whether a
  // benchmark's megabyte buffers come back as fresh pages (a fault per page) depended on which
  // benchmarks ran before it: the same read-and-count took 0.4 ms after one and 2 ms alone.
  // Fixed thresholds keep the heap warm for all of them, as in the app after start-up, so the
  // figures compare the work itself.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
