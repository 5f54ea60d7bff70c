#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "localisation/language_file_parser.h"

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

}  // namespace

BENCHMARK_MAIN();
