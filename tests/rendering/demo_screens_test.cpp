// Screens of the demo drawn through `visit run`, offscreen through EGL, as a visitor meets them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "authoring/bundle/picture_decoder.h"
#include "authoring/bundle_fixture.h"
#include "e2e/in_process_run.h"
#include "platform/core/scene_object.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/toolkit/element_inspector.h"
#include "platform/toolkit/rect_transform.h"

namespace hv::test {
namespace {

class DemoScreensTest : public ::testing::Test {
 protected:
  // The built-in demo, on a small phone-shaped screen so that frames are quick.
  std::unique_ptr<InProcessRun> Start(int width = 540, int height = 1170) {
    RunOptions options;
    options.data = data_.path().string();
    options.screen_width = width;
    options.screen_height = height;
    auto run = std::make_unique<InProcessRun>(options);
    EXPECT_TRUE(run->started()) << run->Transcript();
    run->Settle();
    return run;
  }
  std::string Shot(const std::string& name) {
    return "screenshot '" + (shots_.path() / name).string() + "'\n";
  }
  DecodedPicture ReadFile(const std::filesystem::path& file) {
    std::string error;
    std::optional<DecodedPicture> picture = PictureDecoder::Decode(ReadFileBytes(file), error);
    EXPECT_TRUE(picture) << file << ": " << error;
    return picture.value_or(DecodedPicture{});
  }
  DecodedPicture Read(const std::string& name) { return ReadFile(shots_.path() / name); }

  // The share of pixels that differ by more than `tolerance` in any channel.
  static double ShareDiffering(const DecodedPicture& a, const DecodedPicture& b,
                               int tolerance = 8) {
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) return 1.0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
      for (std::size_t c = 0; c < 3; ++c) {
        if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > tolerance) {
          ++differing;
          break;
        }
      }
    }
    return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
  }

  TemporaryFolder data_, shots_;
};

// Taking a photograph opens a second renderer beside the screenshots' one: neither may draw
// with the other's textures or into the other's framebuffer afterwards.
TEST_F(DemoScreensTest, AScreenshotThenAPhotographThenAScreenshotDrawEachAsANewLaunchDoes) {
  const std::string back = "tap Header:Header/Bar/Back\nframes 2\n";
  const std::string introduction = "tap \"1\"\nframes 2\n";
  const std::string selfie =
      "tap \"6\"\nframes 2\ntap \"Game\"\nframes 2\ntap \"Start\"\nframes 3\n";
  const std::string shutter =
      "tap 'Selfie Belfry Square:Selfie Belfry Square/Screen/Shutter'\nframes 2\n";
  const std::filesystem::path photo = data_.path() / "selfie.jpg";
  DecodedPicture first_photo, second_photo;
  {
    auto run = Start();
    run->Do(introduction + Shot("introduction-before.png") + back + selfie + shutter);
    first_photo = ReadFile(photo);
    run->Do(back + Shot("map-after.png") + introduction + Shot("introduction-after.png") + back +
            selfie + shutter);
    second_photo = ReadFile(photo);
  }
  // The same progress, drawn by a renderer that never met a photograph.
  auto fresh = Start();
  // The map drawn once back from the point, as above: its Back arrow is switched on.
  fresh->Do(introduction + Shot("introduction-fresh.png") + back + Shot("map-fresh.png"));
  EXPECT_LT(ShareDiffering(Read("map-fresh.png"), Read("map-after.png")), 0.0005);
  EXPECT_LT(ShareDiffering(Read("introduction-fresh.png"), Read("introduction-after.png")), 0.0005);
  EXPECT_LT(ShareDiffering(Read("introduction-fresh.png"), Read("introduction-before.png")),
            0.0005);
  // The camera's pattern moves between the two photographs; the overlay's frame does not.
  ASSERT_EQ(first_photo.width, second_photo.width);
  ASSERT_EQ(first_photo.height, second_photo.height);
  const std::size_t row = static_cast<std::size_t>(first_photo.width) * 4;
  std::size_t differing = 0, compared = 0;
  for (int y = 0; y < first_photo.height; ++y) {
    for (int x = 0; x < first_photo.width / 20; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * row + static_cast<std::size_t>(x) * 4;
      ++compared;
      for (std::size_t c = 0; c < 3; ++c) {
        if (std::abs(first_photo.rgba[i + c] - second_photo.rgba[i + c]) > 24) {
          ++differing;
          break;
        }
      }
    }
  }
  EXPECT_LT(static_cast<double>(differing) / static_cast<double>(compared), 0.01)
      << "the overlay's left edge in the second photograph";
}

// Where the pixels of one colour lie: how many, and their mean position.
struct Patch {
  int count = 0;
  double x = 0, y = 0;
};

Patch PixelsOf(const DecodedPicture& p, int r, int g, int b, int tolerance = 10) {
  Patch patch;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const std::uint8_t* px = p.rgba.data() + (static_cast<std::size_t>(y) * p.width + x) * 4;
      if (std::abs(px[0] - r) <= tolerance && std::abs(px[1] - g) <= tolerance &&
          std::abs(px[2] - b) <= tolerance) {
        ++patch.count;
        patch.x += x;
        patch.y += y;
      }
    }
  }
  if (patch.count > 0) {
    patch.x /= patch.count;
    patch.y /= patch.count;
  }
  return patch;
}

TEST_F(DemoScreensTest, The360ViewsMarkersAreDrawnInTheHotspotColourAndFollowTheView) {
  auto run = Start();
  run->Do("tap \"1\"\nframes 2\ntap \"360° view\"\nframes 30\n" + Shot("ahead.png") +
          "turn 10 0 0\nframes 40\n" + Shot("turned.png"));
  // The demo keeps the default hotspot colour, #FFD94D.
  const Patch ahead = PixelsOf(Read("ahead.png"), 255, 217, 77);
  const Patch turned = PixelsOf(Read("turned.png"), 255, 217, 77);
  // A marker is some 60 pixels square on this screen.
  EXPECT_GT(ahead.count, 1500) << "the marker straight ahead";
  EXPECT_GT(turned.count, 1500) << "still in view after a turn of 10 degrees";
  // Turning right brings what was ahead towards the left of the screen.
  EXPECT_LT(turned.x, ahead.x - 40);
  EXPECT_NEAR(turned.y, ahead.y, 10);
}

TEST_F(DemoScreensTest, TheBackArrowLooksSwitchedOffOnTheMapUntilThereIsSomewhereToGoBackFrom) {
  auto run = Start();
  run->Do(Shot("map.png") + "tap \"1\"\nframes 2\n" + Shot("point.png"));
  auto face = [](const DecodedPicture& shot, int x) {
    const std::uint8_t* p = shot.rgba.data() + (static_cast<std::size_t>(35) * shot.width + x) * 4;
    return p[0] + p[1] + p[2];
  };
  // The faces of the Back and List buttons, by their left edges below the rounded corners,
  // clear of their icons.
  const DecodedPicture map = Read("map.png");
  const DecodedPicture point = Read("point.png");
  EXPECT_LT(face(map, 17), face(map, 385) - 150) << "faded on the map";
  EXPECT_NEAR(face(point, 17), face(point, 385), 6) << "like the others once a point is open";
}

// On a phone the twelve places do not fit in the list's panel: the rows below it are out of
// reach until a swipe brings them up, and the rows above then are.
TEST_F(DemoScreensTest, ThePlacesListScrollsItsLastRowsIntoReach) {
  auto run = Start(390, 844);
  run->Do("tap Header:Header/Bar/List\nframes 30\n");
  const std::string first = "Header:Header/Bar/Menu/Rows/Row[0]";
  const std::string last = "Header:Header/Bar/Menu/Rows/Row[11]";
  EXPECT_NE(run->ShownLine(first).find("pressable=True"), std::string::npos);
  EXPECT_NE(run->ShownLine(last).find("pressable=False"), std::string::npos)
      << "below the panel: " << run->ShownLine(last);
  run->Do("swipe 195 200 195 700\nframes 5\n");
  EXPECT_NE(run->ShownLine(first).find("pressable=False"), std::string::npos);
  EXPECT_NE(run->ShownLine(last).find("pressable=True"), std::string::npos);
  run->Do("tap '" + last + "'\nframes 2\n");
  EXPECT_EQ(run->State()["title"], "12. The Hospital Orchard") << run->State().dump();
}

// A map button's number sits in the middle of the button, over its progress mark, rather than
// in a corner across the mark's edge.
TEST_F(DemoScreensTest, TheMapButtonsNumbersSitInTheirMiddle) {
  auto run = Start();
  run->Do(Shot("map.png"));
  const DecodedPicture map = Read("map.png");
  const float sx = static_cast<float>(map.width) / static_cast<float>(Screen::width());
  const float sy = static_cast<float>(map.height) / static_cast<float>(Screen::height());
  for (const int point : {1, 5, 12}) {
    SCOPED_TRACE(point);
    const SceneObject* button = ElementInspector(Engine::Current().scenes())
                                    .Find("Main:Map/Point " + std::to_string(point));
    ASSERT_NE(button, nullptr);
    const Rect box = button->GetComponent<RectTransform>()->screen_rect();
    // The dark ink of the number inside the button, in pixels from the top left.
    const int left = static_cast<int>(box.x * sx),
              right = static_cast<int>((box.x + box.width) * sx);
    const int top = map.height - static_cast<int>((box.y + box.height) * sy);
    const int bottom = map.height - static_cast<int>(box.y * sy);
    double ink = 0, ink_x = 0, ink_y = 0;
    for (int y = std::max(0, top); y < std::min(map.height, bottom); ++y) {
      for (int x = std::max(0, left); x < std::min(map.width, right); ++x) {
        const std::uint8_t* px =
            map.rgba.data() + (static_cast<std::size_t>(y) * map.width + x) * 4;
        if (px[0] + px[1] + px[2] < 150) {
          ++ink;
          ink_x += x;
          ink_y += y;
        }
      }
    }
    ASSERT_GT(ink, 20) << "the number is drawn";
    EXPECT_NEAR(ink_x / ink, (left + right) / 2.0, (right - left) * 0.12);
    EXPECT_NEAR(ink_y / ink, (top + bottom) / 2.0, (bottom - top) * 0.12);
  }
}

}  // namespace
}  // namespace hv::test
