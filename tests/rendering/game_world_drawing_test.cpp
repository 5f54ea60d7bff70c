#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "authoring/bundle/picture_decoder.h"
#include "authoring/bundle_fixture.h"
#include "e2e/in_process_run.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"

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
        const int distance =
            std::abs(px[0] - ground[0]) + std::abs(px[1] - ground[1]) + std::abs(px[2] - ground[2]);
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
              std::abs(a.rgba[i + 2] - b.rgba[i + 2]) >
          24) {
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

// A blazon is a flat card: nothing of it is drawn outside the picture's own quad, however it
// tilts in flight (the sides of a thin box showed as lines along its edges).
TEST_F(GameWorldDrawingTest, TheBlazonsAreDrawnWithinTheirCards) {
  Open(9);
  run_->Do("wait 0.7\n");
  const DecodedPicture shot = Shot("tilted.png");
  Scene* scene = Engine::Current().scenes().GetSceneByName("Blazons Hall");
  ASSERT_NE(scene, nullptr);
  const Camera* camera = nullptr;
  for (const Camera* c : Camera::AllActive()) {
    if (c->scene_object().scene() == scene) camera = c;
  }
  ASSERT_NE(camera, nullptr);
  // Each card's corners on the screen, in pixels from the top left.
  const float sx = static_cast<float>(shot.width) / static_cast<float>(Screen::width());
  const float sy = static_cast<float>(shot.height) / static_cast<float>(Screen::height());
  std::vector<std::array<Vector2, 4>> cards;
  for (SceneObject* root : scene->root_objects()) {
    for (int i = 1; SceneObject* blazon = root->FindDescendant("Blazon " + std::to_string(i));
         ++i) {
      std::array<Vector2, 4> corners;
      const Vector2 local[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
      for (int k = 0; k < 4; ++k) {
        const Vector3 world =
            blazon->transform().TransformPoint({local[k].x * 1.0f, local[k].y * 1.2f, 0});
        const Vector3 screen = camera->WorldToScreenPoint(world);
        corners[static_cast<std::size_t>(k)] = {screen.x * sx,
                                                static_cast<float>(shot.height) - screen.y * sy};
      }
      cards.push_back(corners);
    }
  }
  ASSERT_GE(cards.size(), 3u);
  // Inside a card or within two pixels of its edge.
  auto near_a_card = [&](float x, float y) {
    for (const auto& c : cards) {
      bool inside = true;
      for (std::size_t k = 0; k < 4 && inside; ++k) {
        const Vector2 a = c[k], b = c[(k + 1) % 4];
        const float edge = std::hypot(b.x - a.x, b.y - a.y);
        const float cross = ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / edge;
        inside = std::abs(cross) <= 2 || cross * ((b.x - a.x) * (c[(k + 2) % 4].y - a.y) -
                                                  (b.y - a.y) * (c[(k + 2) % 4].x - a.x)) >
                                             0;
      }
      if (inside) return true;
    }
    return false;
  };
  // Between the header and the Validate button: the hall's plain background elsewhere.
  const std::uint8_t* ground =
      &shot.rgba[(static_cast<std::size_t>(shot.height / 5) * shot.width) * 4];
  int stray = 0;
  for (int y = shot.height / 5; y < shot.height * 3 / 4; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const std::uint8_t* px = &shot.rgba[(static_cast<std::size_t>(y) * shot.width + x) * 4];
      const int distance =
          std::abs(px[0] - ground[0]) + std::abs(px[1] - ground[1]) + std::abs(px[2] - ground[2]);
      if (distance > 24 &&
          !near_a_card(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) {
        ++stray;
      }
    }
  }
  EXPECT_EQ(stray, 0);
}

}  // namespace
}  // namespace hv::test
