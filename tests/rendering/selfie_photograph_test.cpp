// The selfie's photograph through the real renderer, drawn offscreen through EGL.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "authoring/bundle/picture_decoder.h"
#include "games/selfie/selfie_scene_fixture.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"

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

TEST_F(SelfieSceneTest, ThePhotographIsAJpegOfTheViewfinderWithTheOverlayOverTheCameraPicture) {
  Start(&offscreen);
  Tap("Introduction/Start");
  Step(3);
  Tap("Shutter");
  ASSERT_TRUE(content->IsCompleted()) << ::testing::PrintToString(log().Lines());

  std::string error;
  const std::optional<DecodedPicture> photo =
      PictureDecoder::Decode(test::TempFolder::Read(folder / "selfie.jpg"), error);
  ASSERT_TRUE(photo) << error;
  // The viewfinder alone, between the header and the controls: none of the screen around it.
  const Rect area = Find("Viewfinder")->GetComponent<RectTransform>()->screen_rect();
  const float scale =
      static_cast<float>(Screen::pixel_width()) / static_cast<float>(Screen::width());
  EXPECT_EQ(photo->width, std::lround(area.width * scale));
  EXPECT_EQ(photo->height, std::lround(area.height * scale));
  EXPECT_LT(photo->height, Screen::pixel_height());
  // The first overlay's gilded border, along the photograph's left, top and bottom edges...
  for (const auto& [x, y] : {std::pair{20, photo->height / 2}, std::pair{photo->width / 2, 12},
                             std::pair{photo->width / 2, photo->height - 12}}) {
    const Rgb border = At(*photo, x, y);
    EXPECT_NEAR(border.r, 0xE2, 12) << x << "," << y;
    EXPECT_NEAR(border.g, 0xB3, 12) << x << "," << y;
    EXPECT_NEAR(border.b, 0x3C, 12) << x << "," << y;
  }
  // ...and inside it the camera's test pattern: one of its eight colours, each channel full or
  // empty.
  // (1000 pixels down the screen, as the photograph's rows start under the header.)
  const int row = 1000 - (Screen::pixel_height() -
                          static_cast<int>(std::lround((area.y + area.height) * scale)));
  for (int x : {300, 700}) {
    const Rgb bar = At(*photo, x, row);
    for (int channel : {bar.r, bar.g, bar.b}) {
      EXPECT_TRUE(channel < 25 || channel > 230)
          << x << ": " << bar.r << " " << bar.g << " " << bar.b;
    }
    EXPECT_FALSE(bar.r < 25 && bar.g < 25 && bar.b < 25) << x << ": the black backdrop";
  }
  // The controls over the viewfinder are not part of the photograph.
  for (const char* control : {"Shutter", "Switch", "Overlays/Overlay 1"}) {
    SceneObject* object = Find(control);
    ASSERT_NE(object, nullptr) << control;
    const Rect box = object->GetComponent<RectTransform>()->screen_rect();
    const Color face = object->GetComponent<Image>()->color();
    const int x = static_cast<int>(std::lround((box.center().x - area.x) * scale));
    const int y = static_cast<int>(std::lround((area.y + area.height - box.center().y) * scale));
    ASSERT_TRUE(x >= 0 && x < photo->width && y >= 0 && y < photo->height) << control;
    const Rgb seen = At(*photo, x, y);
    const int off = std::abs(seen.r - std::lround(face.r * 255)) +
                    std::abs(seen.g - std::lround(face.g * 255)) +
                    std::abs(seen.b - std::lround(face.b * 255));
    EXPECT_GT(off, 40) << control << ": " << seen.r << " " << seen.g << " " << seen.b;
  }
}

}  // namespace
}  // namespace hv::test
