#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/toolkit/aspect_ratio_fitter.h"
#include "platform/toolkit/column_fitter.h"
#include "platform/toolkit/oriented_aspect_mode.h"
#include "platform/toolkit/oriented_camera_framing.h"
#include "platform/toolkit/oriented_placement.h"
#include "platform/toolkit/toolkit_fixture.h"

namespace hv::test {
namespace {

using Placement = OrientedPlacement::Placement;
using AspectMode = AspectRatioFitter::AspectMode;

class OrientedLayoutTest : public ToolkitTest {};

TEST_F(OrientedLayoutTest, AColumnOnALandscapeCanvasFillsItOrShrinksBelowTheClearTop) {
  struct Case {
    const char* root;
    bool lays_out_landscape;
    Rect column;
  };
  // 880 units below the header's 200 hold the portrait column's 1720: a scale of 880 / 1720.
  constexpr float kScale = 880.0f / 1720.0f;
  const Case cases[] = {
      {"laid out for it", true, {0, 0, 2337, 1080}},
      {"portrait only", false, {(2337 - 1440 * kScale) / 2, 0, 1440 * kScale, 1920 * kScale}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    scenes().UnloadAllNow();
    Screen::SetSize(2337, 1080);
    RectTransform* root = nullptr;
    RectTransform* corner = nullptr;
    Register("S", [&](Scene& s) {
      SceneObject* canvas = MakeCanvas(s);
      auto* fitter = canvas->AddComponent<ColumnFitter>();
      fitter->SetLandscapeClearTop(200);
      fitter->SetLaysOutLandscape(c.lays_out_landscape);
      root = canvas->GetComponent<RectTransform>();
      corner = MakeElement(*canvas, "Corner", {0, 1700, 10, 10})->GetComponent<RectTransform>();
    });
    Load("S");
    Step();
    const Rect got = root->screen_rect();
    EXPECT_NEAR(got.x, c.column.x, 0.01f);
    EXPECT_NEAR(got.y, c.column.y, 0.01f);
    EXPECT_NEAR(got.width, c.column.width, 0.01f);
    EXPECT_NEAR(got.height, c.column.height, 0.01f);
    if (!c.lays_out_landscape) {
      // Its children shrink with it and what lay just below the header still does.
      EXPECT_NEAR(corner->screen_rect().width, 10 * kScale, 1e-3f);
      EXPECT_LT(corner->screen_rect().y + corner->screen_rect().height, 880);
    }
    // Turned back to portrait, the column is whole and unscaled again.
    Screen::SetSize(1080, 1920);
    Step();
    EXPECT_EQ(root->screen_rect(), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(corner->screen_rect().width, 10);
  }
}

TEST_F(OrientedLayoutTest, AnElementTakesThePlacementOfTheCanvasShapeAtEachTurn) {
  RectTransform* rect = nullptr;
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    SceneObject* element = MakeElement(*canvas, "Panel", {10, 20, 300, 400});
    rect = element->GetComponent<RectTransform>();
    auto* oriented = element->AddComponent<OrientedPlacement>();
    oriented->SetPortrait(Placement::Of(*rect));
    // Sideways: stretched across with margins of 50, at the bottom.
    oriented->SetLandscape({{0, 0}, {1, 0}, {0, 0}, {-100, 200}, {50, 0}});
  });
  Load("S");
  EXPECT_EQ(rect->screen_rect(), (Rect{10, 20, 300, 400}));
  Screen::SetSize(1920, 1080);
  Step();
  EXPECT_EQ(rect->screen_rect(), (Rect{50, 0, 1820, 200}));
  // Between turns, what else sets the element keeps it: a fitter may drive its size.
  rect->SetSizeDelta({-100, 250});
  Step();
  EXPECT_EQ(rect->screen_rect().height, 250);
  Screen::SetSize(1080, 1920);
  Step();
  EXPECT_EQ(rect->screen_rect(), (Rect{10, 20, 300, 400}));
}

TEST_F(OrientedLayoutTest, ABoardDrawnSmallerSidewaysKeepsItsCellsInPlace) {
  RectTransform* board = nullptr;
  RectTransform* cell = nullptr;
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    SceneObject* element = MakeElement(*canvas, "Board", {100, 200, 400, 300});
    board = element->GetComponent<RectTransform>();
    cell = MakeElement(*element, "Cell", {200, 100, 200, 200})->GetComponent<RectTransform>();
    auto* oriented = element->AddComponent<OrientedPlacement>();
    oriented->SetPortrait(Placement::Of(*board));
    // Sideways, half its size, its bottom-left corner at (40, 60).
    oriented->SetLandscape({{0, 0}, {0, 0}, {0, 0}, {400, 300}, {40, 60}, 0.5f});
  });
  Load("S");
  Screen::SetSize(1920, 1080);
  Step();
  EXPECT_EQ(board->screen_rect(), (Rect{40, 60, 200, 150}));
  EXPECT_EQ(cell->screen_rect(), (Rect{140, 110, 100, 100}));
  Screen::SetSize(1080, 1920);
  Step();
  EXPECT_EQ(board->screen_rect(), (Rect{100, 200, 400, 300}));
  EXPECT_EQ(cell->screen_rect(), (Rect{300, 300, 200, 200}));
}

TEST_F(OrientedLayoutTest, ALandscapeCameraFramesItsBoxInsideItsElementAndComesBackUpright) {
  Camera* camera = nullptr;
  Register("S", [&](Scene& s) {
    SceneObject* world = s.CreateRoot("World");
    SceneObject* eye = world->CreateChild("Camera");
    eye->transform().SetPosition({0, 0, -10});
    camera = eye->AddComponent<Camera>();
    SceneObject* canvas = MakeCanvas(s);
    // Its view keeps clear of 100 units on the left and 200 at the top.
    SceneObject* view = MakeElement(*canvas, "View", {0, 0, 700, 1000});
    view->AddComponent<OrientedCameraFraming>()->SetCamera(camera, {1, 0, 0}, {2, 3},
                                                           {100, 0, 0, 200});
  });
  Load("S");
  Step();
  EXPECT_EQ(camera->pixel_rect(), (Rect{0, 0, 1080, 1920}));
  EXPECT_EQ(camera->position(), (Vector3{0, 0, -10}));

  Screen::SetSize(1920, 1080);
  Step();
  const Rect view = camera->pixel_rect();
  EXPECT_EQ(view, (Rect{100, 0, 600, 800}));
  // The box's corners lie inside the view, and it reaches the view's edge on one axis.
  float reach = 0;
  for (const Vector3 corner : {Vector3{-1, -3, 0}, Vector3{3, 3, 0}}) {
    const Vector3 p = camera->WorldToScreenPoint(corner);
    EXPECT_GE(p.x, view.x - 0.01f);
    EXPECT_LE(p.x, view.x + view.width + 0.01f);
    EXPECT_GE(p.y, view.y - 0.01f);
    EXPECT_LE(p.y, view.y + view.height + 0.01f);
    reach = std::max({reach, std::abs(p.x - (view.x + view.width / 2)) / (view.width / 2),
                      std::abs(p.y - (view.y + view.height / 2)) / (view.height / 2)});
  }
  EXPECT_NEAR(reach, 1, 1e-3f);

  Screen::SetSize(1080, 1920);
  Step();
  EXPECT_EQ(camera->pixel_rect(), (Rect{0, 0, 1080, 1920}));
  EXPECT_EQ(camera->position(), (Vector3{0, 0, -10}));
}

TEST_F(OrientedLayoutTest, APictureCoversAPortraitCanvasAndFitsInsideALandscapeOne) {
  AspectRatioFitter* fitter = nullptr;
  Register("S", [&](Scene& s) {
    SceneObject* canvas = MakeCanvas(s);
    SceneObject* picture = MakeElement(*canvas, "Map", {0, 0, 100, 100});
    fitter = picture->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(0.5f);
    fitter->SetMode(AspectMode::kEnvelopeParent);
    picture->AddComponent<OrientedAspectMode>()->SetModes(AspectMode::kEnvelopeParent,
                                                          AspectMode::kFitInParent);
  });
  Load("S");
  auto size = [&] { return fitter->scene_object().GetComponent<RectTransform>()->size(); };
  EXPECT_EQ(fitter->mode(), AspectMode::kEnvelopeParent);
  EXPECT_EQ(size(), (Vector2{1080, 2160}));
  Screen::SetSize(1920, 1080);
  Step();
  EXPECT_EQ(fitter->mode(), AspectMode::kFitInParent);
  EXPECT_EQ(size(), (Vector2{540, 1080}));
}

}  // namespace
}  // namespace hv::test
