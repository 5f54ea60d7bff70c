#include "authoring/scenes/view_360_scene_builder.h"

#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/commentary_button.h"
#include "authoring/scenes/scene_elements.h"
#include "localisation/text_translated.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/camera_viewport.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/text_row_fitter.h"
#include "viewers/button_360.h"
#include "viewers/content_360_activator.h"
#include "viewers/content_360_manager.h"
#include "viewers/drag_look_controller.h"
#include "viewers/gyro_controller.h"
#include "viewers/hotspot_placement.h"

namespace hv {
namespace {

// Inside the sphere, which is of unit size scaled by 10.
constexpr float kMarkerDistance = 4;
// The light edge round a marker, so that it stands out of any panorama.
constexpr float kMarkerEdge = 14;

}  // namespace

void View360SceneBuilder::Build(Scene& scene, const VisitAssets& assets) {
  using E = SceneElements;
  LanguageManager* language = assets.language_manager();
  const BundleTheme& theme = assets.bundle().theme;
  SceneObject* root = E::Root(scene, "360");
  // Sideways the view takes all left of the content buttons, its controls over it.
  E::LayOutLandscape(*root);
  SceneObject* screen = E::Content(*root, "Screen");
  const Rect wide_view{0, 0, E::kLandscapeContentWidth, E::kLandscapeScreenTop};
  const float wide_top = E::kLandscapeScreenTop;
  // Everything here does its work at each showing: the panorama set, the pop-up closed, the
  // gyroscope attached, the current panorama's hotspots shown.
  auto* manager = screen->AddComponent<Content360Manager>();

  // The view lies between the content buttons and the header.
  SceneObject* area = E::Element(
      *screen, "View", {0, E::kContentBarHeight, E::kWidth, E::kScreenTop - E::kContentBarHeight});
  E::Sideways(*area, wide_view, E::Across::kStretch);
  SceneObject* camera = screen->CreateChild("Camera");
  auto* view_camera = camera->AddComponent<Camera>();
  view_camera->SetMainCamera(true);
  area->AddComponent<CameraViewport>()->SetCamera(view_camera);
  auto* gyro = camera->AddComponent<GyroController>();
  gyro->debug = false;
  // Beneath everything else, between the header and the content buttons: a press on the
  // panorama itself lands here, so a drag from anywhere on the view reaches the drag
  // controller on the screen.
  const float bottom = E::kContentBarHeight;
  Image* look_area = E::Picture(*screen, "Look", {0, bottom, E::kWidth, E::kScreenTop - bottom},
                                nullptr, Color::Clear());
  E::Sideways(look_area->scene_object(), wide_view, E::Across::kStretch);
  auto* look = screen->AddComponent<DragLookController>();
  look->_gyroController = gyro;
  SceneObject* sphere = screen->CreateChild("Sphere");
  sphere->transform().SetLocalScale({-10, 10, 10});  // seen from the inside
  auto* sphere_renderer = sphere->AddComponent<Renderer>();
  sphere_renderer->SetMesh(&Mesh::Sphere());
  sphere_renderer->SetSharedMaterial(assets.panorama_material());

  const float middle = (bottom + E::kScreenTop) / 2;
  const std::vector<InterestPoint*>& points = assets.interest_points();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const BundleInterestPoint& authored = assets.bundle().interest_points[i];
    SceneObject* holder = E::Fill(*screen, "Panorama " + std::to_string(points[i]->_id));
    SceneObject* hotspots = E::Fill(*holder, "Hotspots");
    const std::vector<BundleHotspot> none;
    const std::vector<BundleHotspot>& spots =
        authored.panorama ? authored.panorama->hotspots : none;
    for (std::size_t h = 0; h < spots.size(); ++h) {
      const BundleHotspot& spot = spots[h];
      // The hotspot itself, inside the sphere at its direction and facing the camera; drawn
      // and tapped as the element that is kept where it shows through the camera.
      SceneObject* object = E::Element(
          *hotspots, "Spot " + std::to_string(h + 1),
          {(E::kWidth - kSpotSize) / 2, (E::kHeight - kSpotSize) / 2, kSpotSize, kSpotSize});
      // A disc, large enough for a finger, in a light ring.
      auto* edge = object->AddComponent<Image>();
      edge->SetColor(theme.colours.light_text);
      edge->SetCornerRadius(kSpotSize / 2);
      E::Picture(
          *object, "Marker",
          {kMarkerEdge, kMarkerEdge, kSpotSize - 2 * kMarkerEdge, kSpotSize - 2 * kMarkerEdge},
          nullptr, theme.colours.hotspot, false)
          ->SetCornerRadius(kSpotSize / 2);
      SceneObject* anchor = object->CreateChild("Anchor");
      auto* button360 = anchor->AddComponent<Button360>();
      button360->_descriptionKey = spot.text_key;
      Ref<Button360> spot_ref = button360;
      object->AddComponent<Button>()->AddListener([spot_ref] {
        if (spot_ref) spot_ref->OpenPopUp();
      });
      auto* placement = object->AddComponent<HotspotPlacement>();
      placement->SetAnchor(anchor, kMarkerDistance);
      placement->SetDirection(static_cast<float>(spot.yaw), static_cast<float>(spot.pitch));
    }
    auto* activator = holder->AddComponent<Content360Activator>();
    activator->_content360 = points[i]->_content360.get();
    activator->_interestPoint = assets.current_interest_point();
    activator->_container = hotspots;
  }

  // On a shade of the veil, so that the light text reads on a light sky as on a dark wall.
  Image* shade = E::Picture(*screen, "Hint shade", {20, E::kScreenTop - 150, 1040, 130}, nullptr,
                            theme.colours.veil, false);
  shade->SetCornerRadius(theme.spacing.button_height * 0.2f);
  auto* hint = E::Label(*screen, "Hint", {50, E::kScreenTop - 140, 980, 110}, language,
                        text_keys::kViewHint, theme.font_sizes.text, theme.colours.light_text);
  Text* hint_text = hint->scene_object().GetComponent<Text>();
  hint_text->SetAlignment(Text::Alignment::kMiddleCenter);
  // Larger text: the hint and its shade grow downwards to hold its lines.
  auto fit = [](SceneObject& object, Text* text, float padding, bool keep_top) {
    auto* fitter = object.AddComponent<TextRowFitter>();
    fitter->_text = text;
    fitter->_minHeight = object.GetComponent<RectTransform>()->size().y;
    fitter->_padding = padding;
    fitter->_keepTop = keep_top;
  };
  fit(hint->scene_object(), hint_text, 0, true);
  fit(shade->scene_object(), hint_text, 10, true);
  // Sideways, along the bottom just above the two buttons, where it hides least of the view.
  const float hint_y = 20 + theme.spacing.button_height + 20;
  E::Sideways(shade->scene_object(), {40, hint_y, wide_view.width - 80, 130}, E::Across::kStretch);
  E::Sideways(hint->scene_object(), {70, hint_y + 10, wide_view.width - 140, 110},
              E::Across::kStretch);

  Ref<DragLookController> look_ref = look;
  look->_motionButton = &E::TextButton(
                             *screen, "Motion", {40, bottom + 20, 420, theme.spacing.button_height},
                             language, text_keys::kViewMotion,
                             [look_ref] {
                               if (look_ref) look_ref->ToggleMotion();
                             },
                             theme)
                             ->scene_object();
  // Its label wraps at larger text, and the button grows upwards to hold it.
  fit(*look->_motionButton, look->_motionButton->child(0)->GetComponent<Text>(), 10, false);
  E::Sideways(*look->_motionButton.get(), {40, 20, 420, theme.spacing.button_height});

  SceneObject* pop_up = E::Element(*screen, "PopUp", {90, middle - 300, 900, 600});
  E::Sideways(*pop_up, {(wide_view.width - 900) / 2, (wide_top - 600) / 2, 900, 600});
  auto* pop_up_image = pop_up->AddComponent<Image>();
  pop_up_image->SetColor(theme.colours.panel);
  E::StylePanel(*pop_up_image, theme);
  auto* text = E::Label(*pop_up, "Text", {40, 160, 820, 400}, language, "", theme.font_sizes.text,
                        theme.colours.text);
  Ref<SceneObject> pop_up_ref = pop_up;
  E::TextButton(
      *pop_up, "Close", {300, 30, 300, theme.spacing.button_height}, language,
      text_keys::kViewClose,
      [pop_up_ref] {
        if (pop_up_ref) pop_up_ref->SetActive(false);
      },
      theme);

  manager->_invertedSphere = sphere;
  manager->_baseMat = assets.panorama_material();
  manager->_interestPoint = assets.current_interest_point();
  manager->_popUp = pop_up;
  manager->_popUpText = text;
  // Over the rest of the screen; hidden where the content has no commentary.
  CommentaryButton::Add(*screen, {E::kWidth - 310, bottom + 20, 270, theme.spacing.button_height},
                        assets, Content::Type::View);
  if (SceneObject* commentary = screen->FindDescendant("Commentary")) {
    E::Sideways(*commentary, {wide_view.width - 310, 20, 270, theme.spacing.button_height},
                E::Across::kEnd);
  }
}

}  // namespace hv
