#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/desktop/offscreen_renderer.h"
#include "platform/backends/headless/headless_sensors.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/sorting_order.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/toolkit_fixture.h"
#include "support/installed.h"
#include "viewers/gyro_controller.h"

namespace hv::test {
namespace {

struct Rgb {
  int r, g, b;
};

// Drawn pixels are compared with a tolerance: rasterisers differ in their last bit.
void ExpectNear(Rgb actual, Rgb expected, const std::string& where, int tolerance = 3) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

std::unique_ptr<Texture> Flat(int w, int h, Rgb colour) {
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < w * h; ++i) {
    rgba.insert(rgba.end(),
                {static_cast<std::uint8_t>(colour.r), static_cast<std::uint8_t>(colour.g),
                 static_cast<std::uint8_t>(colour.b), 255});
  }
  return std::make_unique<Texture>("flat", w, h, std::move(rgba));
}

// The screen is a small 270 × 480 pixels (a quarter of the reference) so that frames are quick;
// the scenes are laid out on the 1080 × 1920 canvas as the app's are.
class OffscreenRenderingTest : public ToolkitTest {
 protected:
  OffscreenRenderingTest() { Screen::SetPixelSize(270, 480); }

  PixelImage Capture() {
    PixelImage image;
    std::string error;
    EXPECT_TRUE(renderer_.Capture(scenes(), image, error)) << error;
    return image;
  }
  // The pixel under a canvas point.
  static Rgb At(const PixelImage& image, float canvas_x, float canvas_y) {
    // Four canvas units make one pixel, and image rows run downwards while canvas y runs upwards.
    // Canvas (300, 300) is column 75 and row 480 - 1 - 75 = 404; the -1 keeps canvas y 0 on the
    // last row.
    const int x = static_cast<int>(canvas_x / 4);
    const int y = image.height - 1 - static_cast<int>(canvas_y / 4);
    const std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {p[0], p[1], p[2]};
  }
  SceneObject* Canvas(Scene& s, const std::string& name = "Canvas") {
    SceneObject* canvas = MakeCanvas(s, name);
    return canvas;
  }

  OffscreenRenderer renderer_;
};

TEST_F(OffscreenRenderingTest, PicturesShowTheirColoursTintedAndGroupsBlendHalfWay) {
  auto red = Flat(16, 16, {255, 0, 0});
  Sprite sprite("red", red.get());
  Register("S", [&](Scene& s) {
    SceneObject* canvas = Canvas(s);
    MakeElement(*canvas, "Backdrop", {0, 0, 1080, 1920})
        ->GetComponent<Image>()
        ->SetColor({0, 0, 1, 1});
    MakeElement(*canvas, "Picture", {100, 100, 400, 400})
        ->GetComponent<Image>()
        ->SetSprite(&sprite);
    SceneObject* tinted = MakeElement(*canvas, "Tinted", {600, 100, 400, 400});
    tinted->GetComponent<Image>()->SetSprite(&sprite);
    tinted->GetComponent<Image>()->SetColor({1, 1, 1, 1});
    SceneObject* half = MakeElement(*canvas, "Half", {100, 1000, 400, 400});
    half->AddComponent<ElementGroup>()->SetAlpha(0.5f);
    half->GetComponent<Image>()->SetColor({1, 1, 1, 1});
    SceneObject* hidden = MakeElement(*canvas, "Hidden", {600, 1000, 400, 400});
    hidden->GetComponent<Image>()->SetColor({0, 1, 0, 1});
    hidden->SetActive(false);
  });
  Load("S");
  const PixelImage image = Capture();
  ASSERT_EQ(image.width, 270);
  ASSERT_EQ(image.height, 480);
  ExpectNear(At(image, 300, 300), {255, 0, 0}, "inside the picture");
  ExpectNear(At(image, 50, 50), {0, 0, 255}, "outside it, the backdrop");
  ExpectNear(At(image, 300, 1200), {128, 128, 255}, "white at half opacity over blue");
  ExpectNear(At(image, 800, 1200), {0, 0, 255}, "a hidden element draws nothing");
}

TEST_F(OffscreenRenderingTest,
       AMirroredElementReadsFromTheOtherSideAndATurnedOneTurnsAboutItsPivot) {
  // Red on its left half, blue on its right.
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) {
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x < 8 ? 255 : 0), 0,
                               static_cast<std::uint8_t>(x < 8 ? 0 : 255), 255});
    }
  }
  Texture halves("halves", 16, 8, std::move(rgba));
  Sprite sprite("halves", &halves);
  Register("S", [&](Scene& s) {
    SceneObject* canvas = Canvas(s);
    MakeElement(*canvas, "Backdrop", {0, 0, 1080, 1920})
        ->GetComponent<Image>()
        ->SetColor({0, 1, 0, 1});
    for (const char* name : {"Upright", "Mirrored", "Turned"}) {
      const float y = name[0] == 'U' ? 100.0f : name[0] == 'M' ? 500.0f : 1000.0f;
      // Placed by its centre, the pivot it turns about.
      SceneObject* element = MakeElement(*canvas, name, {500, y + 100, 400, 200});
      element->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
      element->GetComponent<Image>()->SetSprite(&sprite);
      element->GetComponent<Image>()->SetColor(Color::White());
    }
    canvas->FindDescendant("Mirrored")->transform().SetLocalScale({-1, 1, 1});
    canvas->FindDescendant("Turned")->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
  });
  Load("S");
  const PixelImage image = Capture();
  ExpectNear(At(image, 340, 200), {255, 0, 0}, "upright: red on the left");
  ExpectNear(At(image, 660, 200), {0, 0, 255}, "upright: blue on the right");
  ExpectNear(At(image, 340, 600), {0, 0, 255}, "mirrored: blue on the left");
  ExpectNear(At(image, 660, 600), {255, 0, 0}, "mirrored: red on the right");
  // A quarter turn about the centre (500, 1100): the picture stands 200 wide and 400 high,
  // its left end below.
  ExpectNear(At(image, 500, 940), {255, 0, 0}, "turned: red below");
  ExpectNear(At(image, 500, 1260), {0, 0, 255}, "turned: blue above");
  ExpectNear(At(image, 340, 1100), {0, 255, 0}, "turned: the backdrop where it lay");
}

// A camera picture turned a quarter inside a mirrored frame: each end of the picture is drawn
// where the transforms put it, not turned first and mirrored after.
TEST_F(OffscreenRenderingTest, ATurnedElementUnderAMirroredParentDrawsWhereItsTransformsPutIt) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) {
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x < 8 ? 255 : 0), 0,
                               static_cast<std::uint8_t>(x < 8 ? 0 : 255), 255});
    }
  }
  Texture halves("halves", 16, 8, std::move(rgba));
  Sprite sprite("halves", &halves);
  struct Case {
    const char* name;
    Vector3 frame_scale;
    float turn;
  };
  for (const Case& c :
       {Case{"mirrored vertically", {1, -1, 1}, 90}, Case{"mirrored across", {-1, 1, 1}, 90},
        Case{"mirrored vertically, turned back", {1, -1, 1}, -90},
        Case{"mirrored both ways", {-1, -1, 1}, 90}}) {
    SCOPED_TRACE(c.name);
    SceneObject* picture = nullptr;
    Register(c.name, [&](Scene& s) {
      SceneObject* canvas = Canvas(s);
      MakeElement(*canvas, "Backdrop", {0, 0, 1080, 1920})
          ->GetComponent<Image>()
          ->SetColor({0, 1, 0, 1});
      SceneObject* frame = MakeElement(*canvas, "Frame", {540, 960, 800, 800}, false);
      frame->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
      frame->transform().SetLocalScale(c.frame_scale);
      picture = MakeElement(*frame, "Picture", {200, 300, 400, 200});
      picture->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
      picture->GetComponent<Image>()->SetSprite(&sprite);
      picture->GetComponent<Image>()->SetColor(Color::White());
      picture->transform().SetLocalRotation(Quaternion::Euler(0, 0, c.turn));
    });
    Load(c.name);
    const PixelImage image = Capture();
    // The picture's left and right ends, 400 × 200 about its centre, through its transforms.
    const Vector3 left = picture->transform().TransformPoint({-150, 0, 0});
    const Vector3 right = picture->transform().TransformPoint({150, 0, 0});
    ExpectNear(At(image, left.x, left.y), {255, 0, 0}, "the left end, red");
    ExpectNear(At(image, right.x, right.y), {0, 0, 255}, "the right end, blue");
  }
}

TEST_F(OffscreenRenderingTest, AHigherSortingOrderDrawsAboveScenesLoadedLater) {
  auto box = [&](const std::string& name, Color colour, int order) {
    // Captured by value, because the registered builder may outlast this call, whose parameters it
    // uses.
    Register(name, [=](Scene& s) {
      SceneObject* root = MakeCanvas(s, name);
      if (order) root->AddComponent<SortingOrder>()->SetOrder(order);
      MakeElement(*root, "Box", {0, 1400, 1080, 520})->GetComponent<Image>()->SetColor(colour);
    });
    Load(name);
  };
  box("Header", {1, 0, 0, 1}, 2);
  // Both boxes cover the same area, and this scene loads second with no SortingOrder, so load
  // order alone would hide the header.
  box("Screen", {0, 1, 0, 1}, 0);
  ExpectNear(At(Capture(), 540, 1700), {255, 0, 0}, "the header stays on top");
}

// A list's veil, in a root of a higher order, dims everything under it: pictures and the text
// of a scrolled view alike.
TEST_F(OffscreenRenderingTest, AVeilAboveDimsAScrolledTextUnderIt) {
  Register("Document", [&](Scene& s) {
    SceneObject* canvas = Canvas(s);
    MakeElement(*canvas, "Backdrop", {0, 0, 1080, 1920})->GetComponent<Image>()->SetColor(
        Color::Black());
    SceneObject* viewport = MakeElement(*canvas, "Viewport", {0, 200, 1080, 1400}, false);
    auto* scroll = viewport->AddComponent<ScrollView>();
    SceneObject* body = MakeElement(*viewport, "Text", {0, 0, 1080, 4000}, false);
    auto* text = body->AddComponent<Text>();
    text->SetFontSize(120);
    text->SetColor(Color::White());
    std::string words;
    for (int i = 0; i < 60; ++i) words += "WWWW MMMM ";
    text->SetText(words);
    scroll->SetContent(body->GetComponent<RectTransform>());
    scroll->SetViewport(viewport->GetComponent<RectTransform>());
    scroll->SetVerticalNormalizedPosition(0.5f);
  });
  Register("List", [&](Scene& s) {
    SceneObject* root = Canvas(s, "List");
    root->AddComponent<SortingOrder>()->SetOrder(5);
    MakeElement(*root, "Veil", {0, 0, 1080, 1920})->GetComponent<Image>()->SetColor(
        {0, 0, 0, 0.5f});
  });
  Load("Document");
  Load("List");
  const PixelImage image = Capture();
  int brightest = 0, inked = 0;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    brightest = std::max<int>(brightest, image.rgba[i]);
    if (image.rgba[i] > 60) ++inked;
  }
  EXPECT_GT(inked, 500) << "the text is drawn";
  EXPECT_LE(brightest, 132) << "and dimmed by half";
}

TEST_F(OffscreenRenderingTest, TextPixelsFallInsideTheRectangleLayoutGaveIt) {
  Register("S", [&](Scene& s) {
    SceneObject* canvas = Canvas(s);
    MakeElement(*canvas, "Backdrop", {0, 0, 1080, 1920})
        ->GetComponent<Image>()
        ->SetColor(Color::White());
    SceneObject* label = MakeElement(*canvas, "Label", {200, 800, 600, 400}, false);
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(60);
    text->SetColor(Color::Black());
    text->SetText("Ink stays inside its box even when it wraps");
  });
  Load("S");
  const PixelImage image = Capture();
  int inked = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p =
          image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
      if (p[0] > 128) continue;
      ++inked;
      const float cx = x * 4.0f + 2, cy = (image.height - 1 - y) * 4.0f + 2;
      EXPECT_GE(cx, 200 - 8);
      EXPECT_LE(cx, 800 + 8);
      EXPECT_GE(cy, 800 - 30) << "descenders reach a little below the last line";
      EXPECT_LE(cy, 1200 + 8);
    }
  }
  EXPECT_GT(inked, 200) << "the text was drawn";
}

TEST_F(OffscreenRenderingTest, EachPictureIsUploadedOnce) {
  auto red = Flat(16, 16, {255, 0, 0});
  // Two pixels wider than the atlas accepts, so this picture gets a texture of its own.
  auto large = Flat(TextureAtlas::kMaxPictureSize + 2, 4, {0, 255, 0});
  Sprite small("red", red.get());
  Sprite wide("large", large.get());
  Register("S", [&](Scene& s) {
    SceneObject* canvas = Canvas(s);
    MakeElement(*canvas, "A", {0, 0, 100, 100})->GetComponent<Image>()->SetSprite(&small);
    MakeElement(*canvas, "B", {0, 200, 100, 100})->GetComponent<Image>()->SetSprite(&wide);
    auto* label = MakeElement(*canvas, "C", {0, 400, 500, 100}, false)->AddComponent<Text>();
    label->SetText("text");
  });
  Load("S");
  FrameStats first, second;
  std::string error;
  ASSERT_TRUE(renderer_.Draw(scenes(), first, error)) << error;
  ASSERT_TRUE(renderer_.Draw(scenes(), second, error)) << error;
  EXPECT_EQ(first.texture_uploads, 2) << "the atlas page and the large picture";
  EXPECT_EQ(second.texture_uploads, 0);
  // The small picture and the text share the atlas page, but the large picture comes between them
  // in drawing order, so the texture changes from page to picture and back: three calls.
  EXPECT_EQ(second.draw_calls, 3);
  // New pixels are sent again.
  red->SetPixels(std::vector<std::uint8_t>(16 * 16 * 4, 255));
  ASSERT_TRUE(renderer_.Draw(scenes(), second, error)) << error;
  // Only the page holding the changed picture goes up again; the large one is untouched.
  EXPECT_EQ(second.texture_uploads, 1);
}

// A photograph is drawn by a renderer of its own beside the screenshots' one: after it, each
// draws with its own textures into its own framebuffer again.
TEST_F(OffscreenRenderingTest, TwoRenderersTakingTurnsEachDrawWithTheirOwnTextures) {
  auto red = Flat(16, 16, {255, 0, 0});
  auto yellow = Flat(16, 16, {255, 255, 0});
  Sprite red_sprite("red", red.get());
  Sprite yellow_sprite("yellow", yellow.get());
  Image* image = nullptr;
  Register("S", [&](Scene& s) {
    image = MakeElement(*Canvas(s), "Picture", {0, 0, 1080, 1920})->GetComponent<Image>();
    image->SetSprite(&red_sprite);
  });
  Load("S");
  ExpectNear(At(Capture(), 540, 960), {255, 0, 0}, "the first renderer");
  {
    OffscreenRenderer second;
    image->SetSprite(&yellow_sprite);
    PixelImage shot;
    std::string error;
    ASSERT_TRUE(second.Capture(scenes(), shot, error)) << error;
    ExpectNear(At(shot, 540, 960), {255, 255, 0}, "the second renderer");
    image->SetSprite(&red_sprite);
    ExpectNear(At(Capture(), 540, 960), {255, 0, 0}, "the first again, with its own page");
    image->SetSprite(&yellow_sprite);
    ASSERT_TRUE(second.Capture(scenes(), shot, error)) << error;
    ExpectNear(At(shot, 540, 960), {255, 255, 0}, "the second again");
  }
  // And once the other is gone.
  image->SetSprite(&red_sprite);
  ExpectNear(At(Capture(), 540, 960), {255, 0, 0}, "the first, after the second closed");
}

// A panorama of four coloured quarters, left to right, on the sphere around a camera turned by
// the gyroscope.
TEST_F(OffscreenRenderingTest, ThePanoramasVisiblePartMovesWhenTheDeviceTurns) {
  std::vector<std::uint8_t> rgba;
  const Rgb quarters[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      const Rgb& c = quarters[x / 16];
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                               static_cast<std::uint8_t>(c.b), 255});
    }
  }
  Texture panorama("panorama", 64, 32, std::move(rgba));
  Material material("Panorama");
  material.SetMainTexture(&panorama);
  material.SetLit(false);
  test::InstalledSensors sensors;
  // Upright, back towards the north.
  sensors.SetAttitude(Quaternion::AngleAxis(90, {1, 0, 0}));
  Register("360", [&](Scene& s) {
    SceneObject* camera = s.CreateRoot("Camera");
    camera->AddComponent<Camera>()->SetMainCamera(true);
    camera->AddComponent<GyroController>()->debug = false;
    SceneObject* sphere = s.CreateRoot("Sphere");
    sphere->transform().SetLocalScale({-10, 10, 10});
    auto* renderer = sphere->AddComponent<Renderer>();
    renderer->SetMesh(&Mesh::Sphere());
    renderer->SetSharedMaterial(&material);
  });
  Load("360");
  Step();
  // Left of the middle, away from the seam between two quarters straight ahead.
  const Rgb ahead = At(Capture(), 300, 960);
  // A quarter turn clockwise seen from above; the low-pass filter gets there in a few dozen
  // frames.
  sensors.SetAttitude(Quaternion::AngleAxis(-90, {0, 0, 1}) * Quaternion::AngleAxis(90, {1, 0, 0}));
  Step(60);
  const Rgb turned = At(Capture(), 300, 960);
  // The picture's middle is straight ahead: just left of it, its second quarter; a quarter turn
  // to the right brings its third quarter there.
  ExpectNear(ahead, quarters[1], "ahead", 40);
  ExpectNear(turned, quarters[2], "after turning right", 40);
}

TEST_F(OffscreenRenderingTest, MetallicSurfacesTradeDiffuseLightForAHighlight) {
  Material matte("Matte"), metal("Metal");
  matte.SetColor({0.8f, 0.2f, 0.2f, 1});
  metal.SetColor({0.8f, 0.2f, 0.2f, 1});
  // The one property in which the two materials differ, so a changed pixel can be put down to it.
  metal.SetFloat("_Metallic", 1);
  Material* current = &matte;
  Register("Game", [&](Scene& s) {
    s.CreateRoot("Camera")->AddComponent<Camera>();
    SceneObject* ball = s.CreateRoot("Ball");
    ball->transform().SetPosition({0, 0, 3});
    auto* renderer = ball->AddComponent<Renderer>();
    renderer->SetMesh(&Mesh::Sphere());
    renderer->SetSharedMaterial(current);
  });
  Scene* scene = Load("Game");
  // Towards the light, up and to the right of the ball's centre.
  const Rgb matte_centre = At(Capture(), 600, 1020);
  // Index 1 is the ball, created after the camera. Changing only its material keeps the geometry
  // and the sample point the same.
  scene->root_objects()[1]->GetComponent<Renderer>()->SetSharedMaterial(&metal);
  const Rgb metal_centre = At(Capture(), 600, 1020);
  EXPECT_GT(matte_centre.r, matte_centre.g) << "the colour shows";
  EXPECT_NE(matte_centre.r, metal_centre.r) << "_Metallic changes the light";
  ExpectNear(At(Capture(), 20, 20), {0, 0, 0}, "around the ball, the camera's background");
}

}  // namespace
}  // namespace hv::test
