// The selfie's photograph through the real renderer, drawn offscreen through EGL.

#include <gtest/gtest.h>

#include <optional>

#include "authoring/picture_decoder.h"
#include "games/selfie/selfie_scene_fixture.h"

namespace hv::test {
namespace {

struct Rgb {
  int r, g, b;
};

Rgb At(const DecodedPicture& picture, int x, int y_from_top) {
  const std::uint8_t* p =
      picture.rgba.data() + (static_cast<std::size_t>(y_from_top) * picture.width + x) * 4;
  return {p[0], p[1], p[2]};
}

TEST_F(SelfieSceneTest, ThePhotographIsAJpegOfTheScreenWithTheOverlayOverTheCameraPicture) {
  Start(&offscreen);
  Tap("Introduction/Start");
  Step(3);
  Tap("Shutter");
  ASSERT_TRUE(content->IsCompleted()) << ::testing::PrintToString(log().Lines());

  std::string error;
  const std::optional<DecodedPicture> photo =
      PictureDecoder::Decode(test::TempFolder::Read(folder / "selfie.jpg"), error);
  ASSERT_TRUE(photo) << error;
  EXPECT_EQ(photo->width, Screen::pixel_width());
  EXPECT_EQ(photo->height, Screen::pixel_height());
  // The first overlay's gilded border, at the left edge of the game area...
  const Rgb border = At(*photo, 20, 1000);
  EXPECT_NEAR(border.r, 0xE2, 12);
  EXPECT_NEAR(border.g, 0xB3, 12);
  EXPECT_NEAR(border.b, 0x3C, 12);
  // ...and inside it the camera's test pattern: one of its eight colours, each channel full or
  // empty.
  for (int x : {300, 700}) {
    const Rgb bar = At(*photo, x, 1000);
    for (int channel : {bar.r, bar.g, bar.b}) {
      EXPECT_TRUE(channel < 25 || channel > 230)
          << x << ": " << bar.r << " " << bar.g << " " << bar.b;
    }
    EXPECT_FALSE(bar.r < 25 && bar.g < 25 && bar.b < 25) << x << ": the black backdrop";
  }
}

}  // namespace
}  // namespace hv::test
