#include "games/blazons/kind/blazons_scene_builder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/game_scene_elements.h"
#include "authoring/scenes/game_world_elements.h"
#include "authoring/scenes/scene_elements.h"
#include "games/blazons/blazons_game_manager.h"
#include "games/blazons/kind/blazons_parameters.h"
#include "localisation/spoken_text.h"
#include "platform/animation/animation_player.h"
#include "platform/core/mathf.h"
#include "platform/core/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/canvas_scaler.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/toolkit/accessible_world_object.h"
#include "ui/display_preferences.h"

namespace hv {
namespace {

using E = SceneElements;
using G = GameSceneElements;
using W = GameWorldElements;

constexpr float kSpacing = 1.7f;
constexpr float kCameraDistance = 8;
// What a blazon takes beside its place: half its width, its flight's sway and a margin.
constexpr float kBlazonReach = 0.5f + 0.25f + 0.15f;
constexpr Vector3 kBlazonSize{1.0f, 1.2f, 0.1f};
constexpr float kLoopSeconds = 8;
constexpr int kLoopKeys = 8;
constexpr float kDefaultMetallic = 0.6f;
// Sideways: the blazons' view on the left, the chosen one and its button right of it.
constexpr float kWideMargin = 40;
constexpr float kWideViewWidth = 1000;
// A blazon's place is 0.6 above or below the row's middle; its flight sways 0.45 up and down.
constexpr float kBlazonHeightReach = 0.6f + 0.45f + 0.6f + 0.15f;

// A slow loop about the blazon's place, each blazon starting at its own point of it.
AnimationPlayer::ClipRef Flight(Vector3 centre, int index) {
  auto clip = std::make_shared<AnimationClip>("Flight");
  const float phase = static_cast<float>(index) * 2.3f;
  for (int k = 0; k <= kLoopKeys; ++k) {
    const float a = phase + 2 * 3.14159265f * static_cast<float>(k) / kLoopKeys;
    const float t =
        DisplayPreferences::FlightSeconds(kLoopSeconds) * static_cast<float>(k) / kLoopKeys;
    clip->AddPosition(t, centre + Vector3{0.25f * std::cos(a), 0.45f * std::sin(a), 0});
    clip->AddRotation(t, Quaternion::Euler(0, 20 * std::sin(a), 8 * std::cos(a)));
  }
  clip->SetLoop(true);
  return clip;
}

}  // namespace

void BlazonsSceneBuilder::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                                const BlazonsParameters& blazons, ContentGame* /*content*/) {
  LanguageManager* language = assets.language_manager();
  const BundleTheme& theme = assets.bundle().theme;
  SceneObject* screen = G::Screen(scene, game.scene);
  E::LayOutLandscape(*screen->parent());
  auto* manager = screen->AddComponent<BlazonsGameManager>();
  Ref<BlazonsGameManager> manager_ref = manager;
  // The game completed is the open interest point's, as the slot holds it.
  manager->_currentInterestPoint = assets.current_interest_point();

  const float size = 260;
  manager->_blasonImage = E::Picture(
      *screen, "Picture", {(E::kWidth - size) / 2, E::kScreenTop - 40 - size, size, size}, nullptr,
      Color::Clear(), false);
  const Rect button = G::PanelButtonArea(assets);
  manager->_validateButton = E::TextButton(
      *screen, "Validate", {button.x, E::kContentBarHeight + 40, button.width, button.height},
      language, blazons.validate_key,
      [manager_ref] {
        if (manager_ref) manager_ref->Validate();
      },
      theme);
  const Rect wide = G::LandscapeArea();
  const float wide_x = kWideViewWidth + kWideMargin;
  const float wide_width = wide.width - wide_x - kWideMargin;
  const float wide_bottom = (wide.height - size - kWideMargin - button.height) / 2;
  E::Sideways(
      manager->_blasonImage->scene_object(),
      {wide_x + (wide_width - size) / 2, wide_bottom + button.height + kWideMargin, size, size},
      E::Across::kEnd);
  E::Sideways(manager->_validateButton->scene_object(),
              {wide_x + (wide_width - button.width) / 2, wide_bottom, button.width, button.height},
              E::Across::kEnd);

  SceneObject* world = W::World(scene, game.scene);
  manager->_mainCamera = W::MainCamera(*world, {0, 0, -kCameraDistance}, Vector3::Forward());
  const float count = static_cast<float>(blazons.blazons.size());
  // The row as wide as the narrowest screen shows (the camera keeps the layout's width on
  // taller ones), so that the blazons at its ends are never cut by the screen's sides.
  const float half_view = std::tan(Mathf::Radians(manager->_mainCamera->field_of_view()) / 2) *
                          kCameraDistance * static_cast<float>(CanvasScaler::kReferenceWidth) /
                          static_cast<float>(CanvasScaler::kReferenceHeight);
  const float spacing =
      count > 1 ? std::min(kSpacing, std::max(0.0f, half_view - kBlazonReach) / ((count - 1) / 2))
                : kSpacing;
  // Sideways the camera draws the whole row left of the chosen one, as large as it fits.
  W::FrameSideways(*screen, manager->_mainCamera.get(), {},
                   {std::max(0.0f, count - 1) / 2 * spacing + kBlazonReach, kBlazonHeightReach},
                   kWideViewWidth);
  std::string first_fail;
  for (std::size_t i = 0; i < blazons.blazons.size(); ++i) {
    const BlazonsParameters::Blazon& entry = blazons.blazons[i];
    const Vector3 place{(static_cast<float>(i) - (count - 1) / 2) * spacing,
                        i % 2 == 0 ? -0.6f : 0.6f, 0};
    // A flat card: the sides of a thin box showed the picture's edges squeezed into lines.
    SceneObject* object = W::Solid(*world, "Blazon " + std::to_string(i + 1), place,
                                   Mesh::Scaled(Mesh::Quad(), {kBlazonSize.x, kBlazonSize.y, 1}),
                                   assets.texture(entry.picture), Color::White());
    object->SetLayer(BlazonsGameManager::kBlazonLayer);
    object->GetComponent<Renderer>()->material()->SetFloat(FlyingBlazon::kMetallic,
                                                           kDefaultMetallic);
    object->AddComponent<BoxCollider>()->SetSize(kBlazonSize);
    object->AddComponent<AnimationPlayer>()->SetDefaultClip(Flight(place, static_cast<int>(i)));
    object->AddComponent<AccessibleWorldObject>()->SetNameSource(
        entry.name_key.empty()
            ? SpokenText::Of(language, text_keys::kGameBlazon, static_cast<int>(i) + 1)
            : SpokenText::Of(language, entry.name_key));
    auto* blazon = object->AddComponent<FlyingBlazon>();
    blazon->_textKey = entry.fail_key;
    blazon->_blazonSprite = assets.sprite(entry.picture);
    blazon->_correctOne = static_cast<int>(i) == blazons.correct;
    blazon->_disabledColor = blazons.disabled_colour;
    blazon->_disabledMetallic = blazons.disabled_metallic;
    if (first_fail.empty()) first_fail = entry.fail_key;
  }

  manager->_introductionPanel = G::IntroductionPanel(*screen, assets, blazons.introduction_key);
  SceneObject* fail = G::FailPanel(*screen, assets, first_fail);
  manager->_failPanel = fail;
  if (SceneObject* text = fail->FindDescendant("Text")) {
    manager->_failText = text->GetComponent<TextTranslated>();
  }
  manager->_endPanel = G::EndPanel(*screen, assets, blazons.end_key);
}

}  // namespace hv
