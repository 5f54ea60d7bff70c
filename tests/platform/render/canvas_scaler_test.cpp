#include "platform/render/canvas_scaler.h"

#include <gtest/gtest.h>

#include "platform/render/screen.h"

namespace hv::test {
namespace {

TEST(CanvasScalerTest, TheCanvasCoversTheReferenceAndKeepsTheScreensProportions) {
  struct Case {
    const char* screen;
    int pixel_width, pixel_height;
    int width, height;
    float scale;
  };
  const Case cases[] = {
      {"the reference", 1080, 1920, 1080, 1920, 1},
      {"half the reference", 540, 960, 1080, 1920, 0.5f},
      {"a 9:19.5 phone, by width", 1080, 2340, 1080, 2340, 1},
      {"a 9:21 phone at 720 px", 720, 1680, 1080, 2520, 2.0f / 3},
      {"a 3:4 tablet, by height", 1536, 2048, 1440, 1920, 2048.0f / 1920},
      {"a landscape window, the landscape reference", 1920, 1080, 1920, 1080, 1},
      {"a sideways phone, by height", 2532, 1170, 2337, 1080, 1170.0f / 1080},
      {"a 16:10 desktop window, by width", 1280, 800, 1920, 1200, 1280.0f / 1920},
      {"a square window", 800, 800, 1920, 1920, 800.0f / 1920},
      {"a one-pixel screen", 1, 1, 1920, 1920, 1.0f / 1920},
  };
  for (const Case& c : cases) {
    const CanvasScaler::Canvas canvas = CanvasScaler::For(c.pixel_width, c.pixel_height);
    EXPECT_EQ(canvas.width, c.width) << c.screen;
    EXPECT_EQ(canvas.height, c.height) << c.screen;
    EXPECT_FLOAT_EQ(canvas.scale, c.scale) << c.screen;
    const bool landscape = c.pixel_width > c.pixel_height;
    EXPECT_EQ(CanvasScaler::IsLandscape(canvas.width, canvas.height), landscape) << c.screen;
    EXPECT_GE(canvas.width,
              landscape ? CanvasScaler::kLandscapeReferenceWidth : CanvasScaler::kReferenceWidth)
        << c.screen;
    EXPECT_GE(canvas.height,
              landscape ? CanvasScaler::kLandscapeReferenceHeight : CanvasScaler::kReferenceHeight)
        << c.screen;
  }
}

TEST(CanvasScalerTest, ABigScreenShowsMoreRoomOncePointsPerUnitReachTheCap) {
  struct Case {
    const char* screen;
    int pixel_width, pixel_height;
    float pixels_per_point;
    int width, height;
    float scale;
  };
  constexpr float kMost = CanvasScaler::kMostPointsPerUnit;
  const Case cases[] = {
      {"a 390 x 844 phone", 1170, 2532, 3, 1080, 2337, 1170.0f / 1080},
      {"the phone held sideways", 2532, 1170, 3, 2337, 1080, 1170.0f / 1080},
      {"an 820 x 1180 tablet", 1640, 2360, 2, 1334, 1920, 2360.0f / 1920},
      {"the largest tablet", 2048, 2732, 2, 1439, 1920, 2732.0f / 1920},
      {"the largest tablet sideways", 2732, 2048, 2, 1920, 1439, 2732.0f / 1920},
      {"a 1280 x 800 desktop window", 1280, 800, 1, 1920, 1200, 1280.0f / 1920},
      {"a 2560 x 1440 desktop window", 2560, 1440, 1, 3413, 1920, kMost},
      {"the same in a browser at ratio 2", 5120, 2880, 2, 3413, 1920, 2 * kMost},
      {"a window whose ratio is unknown", 2560, 1440, 0, 1920, 1080, 1440.0f / 1080},
  };
  for (const Case& c : cases) {
    const CanvasScaler::Canvas canvas =
        CanvasScaler::For(c.pixel_width, c.pixel_height, c.pixels_per_point);
    EXPECT_EQ(canvas.width, c.width) << c.screen;
    EXPECT_EQ(canvas.height, c.height) << c.screen;
    EXPECT_FLOAT_EQ(canvas.scale, c.scale) << c.screen;
  }
  Screen::SetPixelSize(2560, 1440, 1);
  EXPECT_EQ(Screen::width(), 3413);
  Screen::Reset();
}

TEST(CanvasScalerTest, AScreenInPixelsLaysTheInterfaceOutOnTheScaledCanvas) {
  Screen::SetPixelSize(1536, 2048);
  EXPECT_EQ(Screen::width(), 1440);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::pixel_width(), 1536);
  EXPECT_EQ(Screen::pixel_height(), 2048);
  Screen::SetPixelSize(0, -5);  // raised to one pixel
  EXPECT_EQ(Screen::pixel_width(), 1);
  // Screen's size is static and would otherwise carry over into later tests.
  Screen::Reset();
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::pixel_height(), 1920);
}

}  // namespace
}  // namespace hv::test
