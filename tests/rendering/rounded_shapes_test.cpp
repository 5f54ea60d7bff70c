#include <gtest/gtest.h>

#include <string>

#include "platform/backends/desktop/offscreen_renderer.h"
#include "platform/core/scene_object.h"
#include "platform/render/screen.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/toolkit_fixture.h"

namespace hv::test {
namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// One canvas unit a pixel, so that the rounded edges are looked at pixel by pixel.
class RoundedShapesTest : public ToolkitTest {
 protected:
  RoundedShapesTest() { Screen::SetSize(400, 400); }
  ~RoundedShapesTest() override { Screen::Reset(); }

  PixelImage Capture() {
    PixelImage image;
    std::string error;
    EXPECT_TRUE(renderer_.Capture(scenes(), image, error)) << error;
    return image;
  }
  static Rgb At(const PixelImage& image, int x, int y) {
    const std::uint8_t* p =
        image.rgba.data() + (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
    return {p[0], p[1], p[2]};
  }
  static bool Near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
  }

  OffscreenRenderer renderer_;
};

TEST_F(RoundedShapesTest, CornersRingsAndOutlinesAreCutByThePixelInOneDrawCall) {
  const Rgb blue{0, 0, 255}, white{255, 255, 255}, red{255, 0, 0}, black{0, 0, 0};
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    MakeElement(*canvas, "Backdrop", {0, 0, 400, 400})
        ->GetComponent<Image>()
        ->SetColor({0, 0, 1, 1});
    // A rounded white box with a black outline 4 wide.
    Image* box = MakeElement(*canvas, "Box", {20, 20, 160, 100})->GetComponent<Image>();
    box->SetColor(Color::White());
    box->SetCornerRadius(30);
    box->SetOutline(Color::Black(), 4);
    // A red ring 10 wide: a disc, since the radius is more than half its side.
    Image* ring = MakeElement(*canvas, "Ring", {220, 220, 160, 160})->GetComponent<Image>();
    ring->SetColor({1, 0, 0, 1});
    ring->SetCornerRadius(500);
    ring->SetRing(10);
    // A square one, for comparison: its corner is filled.
    MakeElement(*canvas, "Square", {20, 220, 100, 100})
        ->GetComponent<Image>()
        ->SetColor(Color::White());
  });
  Load("S");
  const PixelImage image = Capture();
  struct Case {
    const char* where;
    int x, y;
    Rgb expected;
  };
  const Case cases[] = {
      {"the box's middle", 100, 70, white},
      {"its cut corner shows what is behind", 22, 22, blue},
      {"its outline along the straight bottom edge", 100, 21, black},
      {"its outline round the corner", 29, 29, black},
      {"just inside the outline", 100, 27, white},
      {"the ring's band at its left", 224, 300, red},
      {"the ring's hollow middle", 300, 300, blue},
      {"outside the disc, in its square's corner", 225, 225, blue},
      {"the square's corner stays filled", 21, 221, white},
  };
  for (const Case& c : cases) {
    const Rgb got = At(image, c.x, c.y);
    EXPECT_TRUE(Near(got, c.expected)) << c.where << ": " << got.r << "," << got.g << "," << got.b;
  }
  FrameStats stats;
  std::string error;
  ASSERT_TRUE(renderer_.Draw(scenes(), stats, error)) << error;
  EXPECT_EQ(stats.draw_calls, 1) << "plain, rounded, ringed and outlined quads share one batch";
}

TEST_F(RoundedShapesTest, AFadingEdgeBlendsFromItsColourAtTheTopToItsBottomColour) {
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    Image* fade = MakeElement(*canvas, "Fade", {0, 100, 400, 200})->GetComponent<Image>();
    fade->SetColor(Color::White());
    fade->SetBottomColor(Color::Black());
  });
  Load("S");
  const PixelImage image = Capture();
  const Rgb top = At(image, 200, 298), middle = At(image, 200, 200), low = At(image, 200, 102);
  EXPECT_GT(top.r, 245);
  EXPECT_NEAR(middle.r, 128, 4);
  EXPECT_LT(low.r, 10);
  EXPECT_TRUE(middle.r == middle.g && middle.g == middle.b) << "the same blend on each channel";
}

}  // namespace
}  // namespace hv::test
