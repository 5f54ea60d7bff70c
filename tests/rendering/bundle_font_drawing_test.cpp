#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "authoring/bundle/picture_decoder.h"
#include "authoring/bundle_fixture.h"
#include "e2e/in_process_run.h"
#include "platform/render/font.h"
#include "platform/render/font_stack.h"

namespace hv::test {
namespace {

constexpr char32_t kCastle = U'\u57CE', kFort = U'\u5821';  // 城堡

std::string CastleLetters() {
  return ReadFileBytes(std::filesystem::path(__FILE__).parent_path().parent_path() /
                       "platform/render/castle_letters.ttf");
}

// The white in `visit run`'s header, magenta, over the first point, named `name`, of a bundle
// that brings the font of 城堡.
double HeaderInk(const std::string& name) {
  SmallBundle bundle;
  bundle.visit()["theme"]["colours"]["header"] = "#FF00FF";
  bundle.visit()["theme"]["colours"]["header_text"] = "#FFFFFF";
  bundle.visit()["theme"]["fonts"] = {"fonts/castle.ttf"};
  bundle.AddFile("fonts/castle.ttf", CastleLetters());
  for (std::string* language : {&bundle.french(), &bundle.english()}) {
    const std::size_t at = language->find("p1_name=");
    language->replace(at, language->find('\n', at) - at, "p1_name=" + name);
  }
  TemporaryFolder folder, data, shots;
  bundle.WriteTo(folder);
  RunOptions options;
  options.bundle = folder.path().string();
  options.data = data.path().string();
  options.screen_width = 1080;
  options.screen_height = 1920;
  InProcessRun run(options);
  EXPECT_TRUE(run.started()) << run.Transcript();
  if (!run.started()) return 0;
  run.Settle();
  run.Do("tap 'Main:Map/Point 1'\nframes 2\nscreenshot '" + (shots.path() / "p.png").string() +
         "'\n");
  std::string error;
  const std::optional<DecodedPicture> shot =
      PictureDecoder::Decode(ReadFileBytes(shots.path() / "p.png"), error);
  EXPECT_TRUE(shot) << error;
  if (!shot) return 0;
  // Over magenta, white text's coverage is the green channel; the header is every row from
  // the top whose middle is still magenta or white over it.
  double ink = 0;
  for (int y = 0; y < shot->height; ++y) {
    const std::uint8_t* row = shot->rgba.data() + static_cast<std::size_t>(y) * shot->width * 4;
    const std::uint8_t* middle = row + 540 * 4;
    if (middle[0] < 250 || middle[2] < 250) break;
    for (int x = 0; x < shot->width; ++x) {
      const std::uint8_t* px = row + x * 4;
      if (px[0] >= 250 && px[2] >= 250) ink += px[1] / 255.0;
    }
  }
  return ink;
}

double Ink(const GlyphBitmap& glyph) {
  double sum = 0;
  for (std::uint8_t c : glyph.coverage) sum += c / 255.0;
  return sum;
}

TEST(BundleFontDrawingTest, TheHeaderDrawsTheLettersOfTheBundlesFontNotBoxes) {
  FontStack stack;
  ASSERT_FALSE(stack.Add(CastleLetters()));
  const Font& castle = *stack.faces()[0];
  const Font& built_in = Font::Default();
  // The title's size in the standard theme, on the reference screen.
  const float size = 56;
  const double letters = Ink(castle.Rasterise(kCastle, size)) + Ink(castle.Rasterise(kFort, size));
  const double boxes =
      Ink(built_in.Rasterise(kCastle, size)) + Ink(built_in.Rasterise(kFort, size));
  ASSERT_GT(letters, 2 * boxes) << "the letters hold more ink than two empty boxes";

  // The two titles differ by these letters alone: everything else in the header is the same.
  const double drawn = HeaderInk("a城堡") - HeaderInk("a");
  EXPECT_NEAR(drawn, letters, 0.05 * letters);
}

}  // namespace
}  // namespace hv::test
