#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "authoring/bundle_fixture.h"
#include "authoring/picture_decoder.h"
#include "e2e/in_process_run.h"

namespace hv::test {
namespace {

// The demo's 3D games as a visitor sees them: screenshots through the offscreen renderer.
class GameWorldDrawingTest : public ::testing::Test {
 protected:
  GameWorldDrawingTest() {
    RunOptions options;  // the built-in demo
    options.data = data_.path().string();
    options.screen_width = 540;
    options.screen_height = 960;
    run_ = std::make_unique<InProcessRun>(options);
    EXPECT_TRUE(run_->started()) << run_->Transcript();
    run_->Do("wait 2.5\n");
  }

  void Open(int point) {
    run_->Do("tap \"" + std::to_string(point) +
             "\"\nframes 2\ntap \"Game\"\nframes 2\ntap \"Start\"\nframes 2\n");
  }

  DecodedPicture Shot(const std::string& name) {
    const std::filesystem::path file = shots_.path() / name;
    run_->Do("screenshot '" + file.string() + "'\n");
    std::string error;
    std::optional<DecodedPicture> picture = PictureDecoder::Decode(ReadFileBytes(file), error);
    EXPECT_TRUE(picture) << name << ": " << error;
    return picture.value_or(DecodedPicture{});
  }

  // Share of the pixels of the rows between `top` and `bottom` (fractions of the height, from
  // the top) that differ from the first pixel of that band: the game's empty background.
  static double Covered(const DecodedPicture& p, double top, double bottom) {
    if (p.width == 0) return 0;
    const auto first = static_cast<std::size_t>(top * p.height);
    const auto last = static_cast<std::size_t>(bottom * p.height);
    const std::uint8_t* ground = &p.rgba[first * p.width * 4];
    std::size_t differing = 0, all = 0;
    for (std::size_t y = first; y < last; ++y) {
      for (std::size_t x = 0; x < static_cast<std::size_t>(p.width); ++x, ++all) {
        const std::uint8_t* px = &p.rgba[(y * p.width + x) * 4];
        const int distance = std::abs(px[0] - ground[0]) + std::abs(px[1] - ground[1]) +
                             std::abs(px[2] - ground[2]);
        if (distance > 24) ++differing;
      }
    }
    return static_cast<double>(differing) / static_cast<double>(all);
  }

  static double Changed(const DecodedPicture& a, const DecodedPicture& b) {
    if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return 0;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
      if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
              std::abs(a.rgba[i + 2] - b.rgba[i + 2]) > 24) {
        ++changed;
      }
    }
    return static_cast<double>(changed) / static_cast<double>(a.rgba.size() / 4);
  }

  TemporaryFolder data_, shots_;
  std::unique_ptr<InProcessRun> run_;
};

TEST_F(GameWorldDrawingTest, MemoryCardsAreDrawnAndATappedOneShowsItsFace) {
  Open(7);
  const DecodedPicture backs = Shot("backs.png");
  // Twelve cards fill most of the board between the timer and the buttons.
  EXPECT_GT(Covered(backs, 0.25, 0.75), 0.4);
  run_->Do("tap 'Memory Cellar:Card 1a'\nwait 1.5\n");
  const DecodedPicture turned = Shot("turned.png");
  // One card of twelve turned: its face differs from its back, nothing else moved.
  const double changed = Changed(backs, turned);
  EXPECT_GT(changed, 0.01);
  EXPECT_LT(changed, 0.08);
}

TEST_F(GameWorldDrawingTest, TheBellHangsFromItsBeamAndSwingsWhenPushed) {
  Open(8);
  run_->Do("tap \"Swipe mode\"\nframes 2\n");
  const DecodedPicture hanging = Shot("hanging.png");
  EXPECT_GT(Covered(hanging, 0.3, 0.5), 0.1);  // the beam across the screen, the bell below
  run_->Do("swipe 240 900 840 900\nwait 0.6\n");
  EXPECT_GT(Changed(hanging, Shot("swung.png")), 0.01);
}

TEST_F(GameWorldDrawingTest, TheBlazonsFlyAcrossTheHall) {
  Open(9);
  const DecodedPicture first = Shot("first.png");
  EXPECT_GT(Covered(first, 0.2, 0.75), 0.05);
  run_->Do("wait 0.5\n");
  EXPECT_GT(Changed(first, Shot("later.png")), 0.01);
}

}  // namespace
}  // namespace hv::test
