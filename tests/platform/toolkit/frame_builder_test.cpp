#include "platform/toolkit/frame_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/backends/headless/headless_graphics_device.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/sorting_order.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/toolkit_fixture.h"

namespace hv::test {
namespace {

std::unique_ptr<Texture> FlatTexture(const std::string& name, int w, int h) {
  return std::make_unique<Texture>(
      name, w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 200));
}

class FrameBuilderTest : public ToolkitTest {
 protected:
  // Uses a new builder each time but the same atlas, so pictures and glyphs placed there by an
  // earlier build in the test may still be present.
  RenderFrame Build() {
    FrameBuilder builder(atlas_);
    return builder.Build(scenes());
  }
  // The pixel rectangle covered by the vertices of `batch`'s quads, and their alphas.
  static std::vector<std::uint8_t> Alphas(const RenderFrame& frame) {
    std::vector<std::uint8_t> out;
    // Steps from quad to quad and takes the first vertex of each, giving one alpha per quad in
    // drawing order.
    for (std::size_t i = 0; i < frame.vertices.size(); i += 4) out.push_back(frame.vertices[i].a);
    return out;
  }
  TextureAtlas atlas_;
};

TEST_F(FrameBuilderTest, AScreenOfPicturesAndTextsIsOneBatchFromTheAtlas) {
  auto small = FlatTexture("small", 64, 64);
  auto other = FlatTexture("other", 300, 100);
  Sprite small_sprite("small", small.get());
  Sprite other_sprite("other", other.get());
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    for (int i = 0; i < 12; ++i) {
      SceneObject* button = MakeElement(*canvas, "B" + std::to_string(i), {10.0f * i, 0, 50, 50});
      // Pictures alternate between two textures, with text and plain colours in between. Without a
      // common atlas the source would change from element to element and split the batch.
      button->GetComponent<Image>()->SetSprite(i % 2 ? &small_sprite : &other_sprite);
      SceneObject* label = MakeElement(*button, "Label", {0, 0, 50, 50}, false);
      label->AddComponent<Text>()->SetText(std::to_string(i));
      MakeElement(*button, "Tint", {0, 0, 10, 10});  // a plain colour
    }
  });
  Load("S");
  const RenderFrame frame = Build();
  ASSERT_EQ(frame.batches.size(), 1u);
  EXPECT_EQ(frame.batches[0].source.atlas_page, 0);
  HeadlessGraphicsDevice device;
  EXPECT_EQ(device.Draw(frame, atlas_).draw_calls, 1);
  // 12 pictures, 12 tints and 14 digits.
  EXPECT_EQ(frame.vertices.size(), 4u * (12 + 12 + 14));
}

TEST_F(FrameBuilderTest, AScaledElementsTextWrapsInItsOwnUnitsAndIsDrawnAtItsScale) {
  // The same label, "Hello world" in a box that holds one word a line, under a whole root and
  // under one at half size: the half one wraps alike and draws half as large.
  struct Drawn {
    float width = 0, height = 0;
  };
  auto draw = [&](float scale) {
    scenes().UnloadAllNow();
    Register("S", [&](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      canvas->transform().SetLocalScale({scale, scale, 1});
      SceneObject* label = MakeElement(*canvas, "Label", {0, 0, 70, 100}, false);
      auto* text = label->AddComponent<Text>();
      text->SetFontSize(20);
      text->SetText("Hello world");
    });
    Load("S");
    const RenderFrame frame = Build();
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const RenderFrame::Vertex& v : frame.vertices) {
      left = std::min(left, v.x);
      right = std::max(right, v.x);
      bottom = std::min(bottom, v.y);
      top = std::max(top, v.y);
    }
    return Drawn{right - left, top - bottom};
  };
  const Drawn whole = draw(1);
  const Drawn half = draw(0.5f);
  ASSERT_GT(whole.height, 30) << "two lines";
  EXPECT_NEAR(half.width, whole.width / 2, 3);
  EXPECT_NEAR(half.height, whole.height / 2, 3);
}

TEST_F(FrameBuilderTest, APictureTooLargeForTheAtlasIsDrawnFromItsOwnTexture) {
  // One pixel wider than the atlas accepts; the height would fit easily.
  auto large = FlatTexture("large", TextureAtlas::kMaxPictureSize + 1, 8);
  Sprite sprite("large", large.get());
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    MakeElement(*canvas, "Before", {0, 0, 10, 10});
    MakeElement(*canvas, "Large", {0, 0, 10, 10})->GetComponent<Image>()->SetSprite(&sprite);
    MakeElement(*canvas, "After", {0, 0, 10, 10});
  });
  Load("S");
  const RenderFrame frame = Build();
  // "Before" and "After" could share a batch by source, but the large picture lies between them
  // and the drawing order has to be kept.
  ASSERT_EQ(frame.batches.size(), 3u);
  EXPECT_EQ(frame.batches[1].source.texture, large.get());
  // -1 marks a batch that doesn't come from the atlas.
  EXPECT_EQ(frame.batches[1].source.atlas_page, -1);
}

TEST_F(FrameBuilderTest, HiddenAndTransparentElementsDrawNothingAndGroupsMultiplyDown) {
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    SceneObject* outer = MakeElement(*canvas, "Outer", {0, 0, 100, 100});
    outer->AddComponent<ElementGroup>()->SetAlpha(0.5f);
    SceneObject* inner = MakeElement(*outer, "Inner", {0, 0, 50, 50});
    inner->AddComponent<ElementGroup>()->SetAlpha(0.5f);
    inner->GetComponent<Image>()->SetColor({1, 1, 1, 0.8f});
    // Three ways to draw nothing: an inactive object, a fully transparent colour and a disabled
    // image. None may leave a quad behind.
    MakeElement(*canvas, "Hidden", {0, 0, 10, 10})->SetActive(false);
    MakeElement(*canvas, "Clear", {0, 0, 10, 10})->GetComponent<Image>()->SetColor(Color::Clear());
    SceneObject* off = MakeElement(*canvas, "Off", {0, 0, 10, 10});
    off->GetComponent<Image>()->SetEnabled(false);
  });
  Load("S");
  const RenderFrame frame = Build();
  // 0.5, then 0.8 × 0.5 × 0.5.
  EXPECT_EQ(Alphas(frame), (std::vector<std::uint8_t>{128, 51}));
}

TEST_F(FrameBuilderTest, RootsDrawBySortingOrderThenLoadOrder) {
  auto add_root = [&](const std::string& name, Color color, int order) {
    // Captured by copy, so the registered callback doesn't depend on parameters that end with this
    // lambda.
    Register(name, [=](Scene& s) {
      SceneObject* root = MakeCanvas(s, name);
      // Order 0 is tested by leaving the component out, so a root without one has to sort as 0.
      if (order) root->AddComponent<SortingOrder>()->SetOrder(order);
      MakeElement(*root, "Box", {0, 0, 10, 10})->GetComponent<Image>()->SetColor(color);
    });
    Load(name);
  };
  // Loaded in an order that differs from the sorting order, so drawing by load order alone would
  // put the header first.
  add_root("Header", {1, 0, 0, 1}, 2);
  add_root("Screen", {0, 1, 0, 1}, 0);
  add_root("Settings", {0, 0, 1, 1}, 1);
  const RenderFrame frame = Build();
  // Three boxes of four vertices, so indices 0, 4 and 8 are the first corners of each.
  ASSERT_EQ(frame.vertices.size(), 12u);
  EXPECT_EQ(frame.vertices[0].g, 255) << "the screen first";
  EXPECT_EQ(frame.vertices[4].b, 255) << "then the settings";
  EXPECT_EQ(frame.vertices[8].r, 255) << "the header last, on top";
}

TEST_F(FrameBuilderTest, AScrollViewClipsWhatItHoldsToItsViewport) {
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    SceneObject* view = MakeElement(*canvas, "View", {100, 100, 200, 200}, false);
    auto* scroll = view->AddComponent<ScrollView>();
    SceneObject* content = MakeElement(*view, "Content", {-50, 150, 300, 100});
    scroll->SetContent(content->GetComponent<RectTransform>());
    // Wholly outside the viewport.
    MakeElement(*view, "Below", {0, -100, 50, 50});
  });
  Load("S");
  const RenderFrame frame = Build();
  ASSERT_EQ(frame.vertices.size(), 4u);
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (const RenderFrame::Vertex& v : frame.vertices) {
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  }
  const Rect viewport = scenes()
                            .GetSceneByName("S")
                            ->root_objects()[0]
                            ->child(0)
                            ->GetComponent<RectTransform>()
                            ->screen_rect();
  EXPECT_EQ(x0, viewport.x);
  EXPECT_EQ(x1, viewport.x + viewport.width);
  EXPECT_LT(y0, y1);
  EXPECT_LE(y1, viewport.y + viewport.height);
}

TEST_F(FrameBuilderTest, TextGlyphsFallInsideTheRectangleLayoutGaveIt) {
  Text* text = nullptr;
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    SceneObject* label = MakeElement(*canvas, "Label", {200, 300, 400, 300}, false);
    text = label->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("A long enough text that wraps over several lines in its box");
  });
  Load("S");
  for (Text::Alignment alignment : {Text::Alignment::kUpperLeft, Text::Alignment::kMiddleCenter,
                                    Text::Alignment::kLowerRight}) {
    // Changed on the live text without reloading, so each build has to lay the glyphs out again.
    text->SetAlignment(alignment);
    const RenderFrame frame = Build();
    ASSERT_FALSE(frame.vertices.empty());
    for (const RenderFrame::Vertex& v : frame.vertices) {
      // The box spans 200 to 600 across and 300 to 600 up. Four pixels of slack at the sides allow
      // for glyphs that reach slightly past their advance.
      EXPECT_GE(v.x, 200 - 4);
      EXPECT_LE(v.x, 600 + 4);
      EXPECT_GE(v.y, 300 - 12) << "descenders may reach a little below";
      EXPECT_LE(v.y, 600);
    }
  }
}

TEST_F(FrameBuilderTest, TheCanvasIsDrawnAtTheScreensPixels) {
  // Set before the scene loads. 540 of 1080 and 960 of 1920 give a scale of 0.5.
  Screen::SetPixelSize(540, 960);  // half the reference
  Register("S", [&](Scene& s) { MakeElement(*MakeCanvas(s), "Box", {100, 200, 300, 400}); });
  Load("S");
  const RenderFrame frame = Build();
  EXPECT_EQ(frame.width, 540);
  EXPECT_EQ(frame.height, 960);
  ASSERT_EQ(frame.vertices.size(), 4u);
  // The corner at (100, 200) halves to (50, 100). Vertex 2 is the opposite corner, (400, 600),
  // which halves to (200, 300).
  EXPECT_FLOAT_EQ(frame.vertices[0].x, 50);
  EXPECT_FLOAT_EQ(frame.vertices[0].y, 100);
  EXPECT_FLOAT_EQ(frame.vertices[2].x, 200);
  EXPECT_FLOAT_EQ(frame.vertices[2].y, 300);
}

TEST_F(FrameBuilderTest, EachCameraDrawsTheRenderersOfItsOwnScene) {
  Material material("M");
  material.SetFloat("_Metallic", 0.7f);
  material.SetColor({1, 0, 0, 1});
  auto add = [&](const std::string& name, bool with_camera) {
    Register(name, [&, with_camera](Scene& s) {
      // The camera is left at its default position and direction, which is what puts the cube at z
      // = 5 ahead of it.
      if (with_camera) s.CreateRoot("Camera")->AddComponent<Camera>();
      SceneObject* cube = s.CreateRoot("Cube");
      cube->transform().SetPosition({0, 0, 5});
      auto* renderer = cube->AddComponent<Renderer>();
      renderer->SetMesh(&Mesh::Cube());
      renderer->SetSharedMaterial(&material);
      // A renderer without a mesh must be skipped; otherwise the view would hold two entries.
      s.CreateRoot("No mesh")->AddComponent<Renderer>()->SetSharedMaterial(&material);
    });
    Load(name);
  };
  add("Game", true);
  // This scene has a cube as well but no camera. It must add neither a view nor a mesh to the
  // other scene's view.
  add("Other", false);
  const RenderFrame frame = Build();
  ASSERT_EQ(frame.views.size(), 1u);
  ASSERT_EQ(frame.views[0].meshes.size(), 1u);
  EXPECT_EQ(frame.views[0].meshes[0].metallic, 0.7f);
  EXPECT_EQ(frame.views[0].meshes[0].color, (Color{1, 0, 0, 1}));
  // The cube ahead of the camera lands in the middle of the screen.
  const Matrix4x4 vp = frame.views[0].projection * frame.views[0].view;
  const Vector3 ndc = vp.MultiplyPoint({0, 0, 5});
  EXPECT_NEAR(ndc.x, 0, 1e-5);
  EXPECT_NEAR(ndc.y, 0, 1e-5);
  // Strictly between -1 and 1 means the cube's centre lies between the near and far planes.
  EXPECT_GT(ndc.z, -1);
  EXPECT_LT(ndc.z, 1);
}

}  // namespace
}  // namespace hv::test

namespace hv::test {
namespace {

// The expected order is "Screen", then the camera's view, then the boxes of "360" and "Header".
// "Header" is loaded first but sorts last, and the other two share order 0, so load order decides
// between them.
TEST_F(FrameBuilderTest, ACamerasViewIsDrawnInItsScenesPlaceAmongTheInterfaceRoots) {
  auto screen = [&](const std::string& name, bool camera, int order) {
    Register(name, [=](Scene& s) {
      SceneObject* root = MakeCanvas(s, name);
      if (order) root->AddComponent<SortingOrder>()->SetOrder(order);
      MakeElement(*root, "Box", {0, 0, 10, 10});
      // The camera sits below the canvas root, so its view takes that root's place in the order.
      if (camera) root->CreateChild("Camera")->AddComponent<Camera>();
    });
    Load(name);
  };
  screen("Header", false, 2);
  screen("Screen", false, 0);
  screen("360", true, 0);
  const RenderFrame frame = Build();
  ASSERT_EQ(frame.views.size(), 1u);
  // Batch 0 holds the box of "Screen" and is drawn before the view; batch 1 comes after it.
  EXPECT_EQ(frame.views[0].first_batch, 1u) << "over the screen loaded before it";
  // The 360 scene's box and the header's above it share a batch, which begins after the view.
  ASSERT_EQ(frame.batches.size(), 2u);
  // The three boxes share one source and would otherwise merge into a single batch. The view
  // forces a split after the first quad, hence vertex 4.
  EXPECT_EQ(frame.batches[1].first_vertex, 4u) << "no batch runs across the view";
}

TEST_F(FrameBuilderTest, ACoverCropsTowardsItsFocusAsFarAsCoveringAllows) {
  // Pictures too large for the atlas keep their own texture, so that the texture coordinates are
  // fractions of the picture itself.
  auto tall = FlatTexture("tall", 400, 2000);  // in a square, a fifth of it shows
  auto wide = FlatTexture("wide", 2000, 400);
  Sprite tall_sprite("tall", tall.get());
  Sprite wide_sprite("wide", wide.get());
  struct Case {
    const char* what;
    const Sprite* sprite;
    Vector2 focus;   // from the picture's bottom-left corner
    float from, to;  // the part of the picture shown along its long side, from its top or left
  };
  const float fifth = 0.2f;
  const std::vector<Case> cases = {
      {"centred", &tall_sprite, {0.5f, 0.5f}, 0.5f - fifth / 2, 0.5f + fifth / 2},
      {"at the top", &tall_sprite, {0.5f, 1}, 0, fifth},
      {"near the top, held at the edge", &tall_sprite, {0.5f, 0.98f}, 0, fifth},
      {"at the bottom", &tall_sprite, {0.5f, 0}, 1 - fifth, 1},
      {"a quarter down", &tall_sprite, {0.5f, 0.75f}, 0.25f - fifth / 2, 0.25f + fifth / 2},
      {"at the left", &wide_sprite, {0, 0.5f}, 0, fifth},
      {"at the right", &wide_sprite, {1, 0.5f}, 1 - fifth, 1},
  };
  Image* image = nullptr;
  Register("S", [&](Scene& s) {
    image = MakeElement(*MakeCanvas(s), "Picture", {0, 0, 250, 250})->GetComponent<Image>();
    image->SetPreserveAspect(true);
    image->SetCoverArea(true);
  });
  Load("S");
  ASSERT_NE(image, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    image->SetSprite(c.sprite);
    image->SetCoverFocus(c.focus);
    const RenderFrame frame = Build();
    ASSERT_EQ(frame.vertices.size(), 4u);
    float low = 2, high = -1;
    for (const RenderFrame::Vertex& vertex : frame.vertices) {
      const float along = c.sprite == &tall_sprite ? vertex.v : vertex.u;
      low = std::min(low, along);
      high = std::max(high, along);
    }
    EXPECT_NEAR(low, c.from, 1e-4f);
    EXPECT_NEAR(high, c.to, 1e-4f);
  }
}

}  // namespace
}  // namespace hv::test
