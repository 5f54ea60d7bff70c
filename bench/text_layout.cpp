#include "platform/toolkit/text_layout.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/render/font_file_check.h"
#include "platform/render/font_stack.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The castle letters of the tests, as a bundle's own font.
std::string CastleLetters() {
  return ReadFile(std::filesystem::path(__FILE__).parent_path().parent_path() /
                  "tests/platform/render/castle_letters.ttf");
}

// A document's text: about 3,000 letters in paragraphs, wrapped to the document's width.
const std::string& Document() {
  static const std::string text = [] {
    std::string out;
    for (int i = 0; i < 40; ++i) {
      out += "Le château fut bâti en pierre par les moines, et sa tour 城堡 domine la vallée. ";
      if (i % 8 == 7) out += "\n";
    }
    return out;
  }();
  return text;
}

// Every letter measured from the built-in face alone, as a visit without fonts of its own.
void BM_LayoutBuiltInFace(benchmark::State& state) {
  const hv::FontStack built_in;
  for (auto _ : state) {
    benchmark::DoNotOptimize(hv::TextLayout::Make(Document(), 48, 900, &built_in));
  }
}
BENCHMARK(BM_LayoutBuiltInFace);

// Each letter looked up in the bundle's face first, then the built-in one.
void BM_LayoutWithABundleFace(benchmark::State& state) {
  hv::FontStack stack;
  if (stack.Add(CastleLetters())) state.SkipWithError("the castle letters do not load");
  for (auto _ : state) {
    benchmark::DoNotOptimize(hv::TextLayout::Make(Document(), 48, 900, &stack));
  }
}
BENCHMARK(BM_LayoutWithABundleFace);

// The check of a whole font of a few thousand glyphs, done once per font at start and by
// visit check.
void BM_CheckAWholeFont(benchmark::State& state) {
  const std::string font = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  if (font.empty()) state.SkipWithError("DejaVuSans.ttf is not installed");
  const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(font.data()),
                                             font.size());
  for (auto _ : state) benchmark::DoNotOptimize(hv::FontFileCheck::Problem(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * font.size()));
}
BENCHMARK(BM_CheckAWholeFont)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
