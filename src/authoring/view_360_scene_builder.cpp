/*
 * Builds the scene in which a visitor looks around a panorama from inside a sphere. A camera
 * renders into the view area, and one sphere serves all interest points, since its material is
 * also handed to the Content360Manager. Each interest point gets its own holder of hotspots, with
 * an activator that ties them to that point's content. Pressing a hotspot goes through its
 * Button360 to the one shared pop-up, which the manager also receives.
 */
#include "authoring/view_360_scene_builder.h"

#include "authoring/app_text_keys.h"
#include "authoring/scene_elements.h"
#include "authoring/visit_assets.h"
#include "localisation/text_translated.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/camera_viewport.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"
#include "viewers/button_360.h"
#include "viewers/content_360_activator.h"
#include "viewers/content_360_manager.h"
#include "viewers/gyro_controller.h"
#include "viewers/hotspot_placement.h"

namespace hv {

void View360SceneBuilder::Build(Scene& scene, const VisitAssets& assets) {
  using E = SceneElements;
  LanguageManager* language = assets.language_manager();
  const BundleTheme& theme = assets.bundle().theme;
  SceneObject* screen = E::Content(*E::Root(scene, "360"), "Screen");
  // Everything here does its work at each showing: the panorama set, the pop-up closed, the
  // gyroscope attached, the current panorama's hotspots shown.
  auto* manager = screen->AddComponent<Content360Manager>();

  // The view lies between the content buttons and the header.
  SceneObject* area = E::Element(*screen, "View", {0, E::kContentBarHeight, E::kWidth,
                                                   E::kScreenTop - E::kContentBarHeight});
  SceneObject* camera = screen->CreateChild("Camera");
  auto* view_camera = camera->AddComponent<Camera>();
  view_camera->SetMainCamera(true);
  area->AddComponent<CameraViewport>()->SetCamera(view_camera);
  camera->AddComponent<GyroController>()->debug = false;
  SceneObject* sphere = screen->CreateChild("Sphere");
  // Negating a single axis mirrors the sphere and reverses the winding of its triangles, so the
  // inner side becomes the front; negating a second axis would undo that.
  sphere->transform().SetLocalScale({-10, 10, 10});  // seen from the inside
  auto* sphere_renderer = sphere->AddComponent<Renderer>();
  sphere_renderer->SetMesh(&Mesh::Sphere());
  sphere_renderer->SetSharedMaterial(assets.panorama_material());

  const float bottom = E::kContentBarHeight;
  // The centre of the view in height; the pop-up, 600 high, starts 300 below it.
  const float middle = (bottom + E::kScreenTop) / 2;
  const std::vector<InterestPoint*>& points = assets.interest_points();
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The two lists are matched by position alone, so they must have the same order and length.
    const BundleInterestPoint& authored = assets.bundle().interest_points[i];
    SceneObject* holder = E::Fill(*screen, "Panorama " + std::to_string(points[i]->_id));
    SceneObject* hotspots = E::Fill(*holder, "Hotspots");
    // An empty list stands in for a point without a panorama. It needs a name and this scope
    // because spots is a reference that may be bound to it throughout the loop below.
    const std::vector<BundleHotspot> none;
    const std::vector<BundleHotspot>& spots =
        authored.panorama ? authored.panorama->hotspots : none;
    for (std::size_t h = 0; h < spots.size(); ++h) {
      const BundleHotspot& spot = spots[h];
      // Placed where it shows through the camera each frame; it starts at the centre.
      SceneObject* object = E::Element(
          *hotspots, "Spot " + std::to_string(h + 1),
          {(E::kWidth - kSpotSize) / 2, (E::kHeight - kSpotSize) / 2, kSpotSize, kSpotSize});
      object->AddComponent<Image>()->SetColor(theme.colours.hotspot);
      auto* button360 = object->AddComponent<Button360>();
      // Only the key is stored, so the text can be looked up when the pop-up opens.
      button360->_descriptionKey = spot.text_key;
      Ref<Button360> spot_ref = button360;
      object->AddComponent<Button>()->AddListener([spot_ref] {
        if (spot_ref) spot_ref->OpenPopUp();
      });
      object->AddComponent<HotspotPlacement>()->SetDirection(static_cast<float>(spot.yaw),
                                                             static_cast<float>(spot.pitch));
    }
    // A point without hotspots gets its holder and activator too. The activator sits on the holder
    // and is given the child as its container, so what it acts on is not the object it lives on.
    auto* activator = holder->AddComponent<Content360Activator>();
    activator->_content360 = points[i]->_content360.get();
    activator->_interestPoint = assets.current_interest_point();
    activator->_container = hotspots;
  }

  E::Label(*screen, "Hint", {40, E::kScreenTop - 120, 1000, 100}, language, text_keys::kViewHint,
           theme.font_sizes.text, theme.colours.light_text);

  SceneObject* pop_up = E::Element(*screen, "PopUp", {90, middle - 300, 900, 600});
  pop_up->AddComponent<Image>()->SetColor(theme.colours.panel);
  // The key is empty because the text depends on which hotspot is pressed.
  auto* text = E::Label(*pop_up, "Text", {40, 160, 820, 400}, language, "", theme.font_sizes.text,
                        theme.colours.text);
  Ref<SceneObject> pop_up_ref = pop_up;
  E::TextButton(
      *pop_up, "Close", {300, 30, 300, 110}, language, text_keys::kViewClose,
      [pop_up_ref] {
        if (pop_up_ref) pop_up_ref->SetActive(false);
      },
      theme);

  // The manager gets its references last, once the sphere and the pop-up exist. The material is
  // the same one the sphere's renderer was given above, and both must stay the same for a panorama
  // set on it to show.
  manager->_invertedSphere = sphere;
  manager->_baseMat = assets.panorama_material();
  manager->_interestPoint = assets.current_interest_point();
  manager->_popUp = pop_up;
  manager->_popUpText = text;
}

}  // namespace hv
