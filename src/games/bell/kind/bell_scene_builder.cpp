#include "games/bell/kind/bell_scene_builder.h"

#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/game_scene_elements.h"
#include "authoring/scenes/game_world_elements.h"
#include "authoring/scenes/scene_elements.h"
#include "games/bell/bell_manager.h"
#include "games/bell/bell_trigger.h"
#include "games/bell/kind/bell_parameters.h"
#include "localisation/spoken_text.h"
#include "platform/core/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh.h"
#include "platform/toolkit/accessible_world_object.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/text.h"

namespace hv {
namespace {

using E = SceneElements;
using G = GameSceneElements;
using W = GameWorldElements;

// The bell hangs 0.6 below its pivot under the beam; its rim reaches a strike volume once it
// swings out by about 40 degrees.
constexpr Vector3 kPivot{0, 0.9f, 0};
constexpr float kHang = 0.6f;
constexpr float kBellRadius = 0.3f;
constexpr float kStrikeX = 0.75f;
// Sideways: the bell's view on the left, the notes and the buttons right of it.
constexpr float kWideMargin = 40;
constexpr float kWideViewWidth = 880;
// What the view holds: the beam, and the bell swinging out to the strikes below it.
constexpr Vector3 kFramedCentre{0, 0.45f, 0};
constexpr Vector2 kFramedHalfExtent{1.8f, 0.8f};

}  // namespace

void BellSceneBuilder::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                             const BellParameters& bell, ContentGame* content) {
  LanguageManager* language = assets.language_manager();
  const BundleTheme& theme = assets.bundle().theme;
  SceneObject* screen = G::Screen(scene, game.scene);
  E::LayOutLandscape(*screen->parent());
  auto* manager = screen->AddComponent<BellManager>();
  Ref<BellManager> manager_ref = manager;
  screen->AddComponent<AudioSource>();
  manager->_contentGame = content;
  manager->_forceMultiplier = static_cast<float>(bell.force_per_pixel);
  manager->_audioClip = assets.sound(bell.sound);
  manager->_defaultNoteColor = bell.note_colour;
  manager->_activatedNoteColor = bell.rung_colour;

  // The notes in a row at the top of the game area.
  const float size = 150, gap = 30;
  const float row = static_cast<float>(bell.notes.size()) * (size + gap) - gap;
  SceneObject* notes =
      E::Element(*screen, "Notes", {(E::kWidth - row) / 2, E::kScreenTop - 40 - size, row, size});
  for (std::size_t i = 0; i < bell.notes.size(); ++i) {
    manager->_images.push_back(E::Picture(*notes, "Note " + std::to_string(i + 1),
                                          {static_cast<float>(i) * (size + gap), 0, size, size},
                                          assets.sprite(bell.notes[i]), bell.note_colour, false));
  }
  const Rect wide = G::LandscapeArea();
  const float wide_x = kWideViewWidth + kWideMargin;
  const float wide_width = wide.width - wide_x - kWideMargin;
  E::Sideways(*notes,
              {wide_x + (wide_width - row) / 2, wide.height - kWideMargin - size, row, size},
              E::Across::kEnd);
  const Rect button = G::PanelButtonArea(assets);
  const float half = (E::kWidth - 3 * theme.spacing.margin) / 2;
  // The two labels share a line: with larger text they are drawn smaller, down to their
  // designed size, rather than run out of their buttons.
  auto keep_to_button = [](Button* button) {
    if (Text* label = button->scene_object().GetComponentInChildren<Text>(true)) {
      label->SetBestFit(label->font_size());
    }
  };
  const Rect wide_button{wide_x + (wide_width - half) / 2, wide.height / 2 - button.height / 2,
                         half, button.height};
  Button* swipe = E::TextButton(
      *screen, "Swipe mode", {theme.spacing.margin, E::kContentBarHeight + 40, half, button.height},
      language, bell.swipe_key,
      [manager_ref] {
        if (manager_ref) manager_ref->ForceSwipeMode();
      },
      theme);
  keep_to_button(swipe);
  E::Sideways(swipe->scene_object(), wide_button, E::Across::kEnd);
  Button* restart = E::TextButton(
      *screen, "Restart",
      {2 * theme.spacing.margin + half, E::kContentBarHeight + 40, half, button.height}, language,
      bell.restart_key,
      [manager_ref] {
        if (manager_ref) manager_ref->Restart();
      },
      theme);
  keep_to_button(restart);
  E::Sideways(restart->scene_object(),
              {wide_button.x, wide_button.y - kWideMargin - button.height, half, button.height},
              E::Across::kEnd);

  SceneObject* world = W::World(scene, game.scene);
  Camera* camera = W::MainCamera(*world, {0, 0.3f, -4}, Vector3::Forward());
  W::FrameSideways(*screen, camera, kFramedCentre, kFramedHalfExtent, kWideViewWidth);
  const Vector3 beam_size{3, 0.2f, 0.3f};
  SceneObject* beam =
      W::Solid(*world, "Beam", kPivot + Vector3{0, 0.1f, 0}, Mesh::Scaled(Mesh::Cube(), beam_size),
               nullptr, {0.48f, 0.32f, 0.19f, 1});
  beam->AddComponent<BoxCollider>()->SetSize(beam_size);

  const float diameter = 2 * kBellRadius;
  SceneObject* body = W::Solid(*world, "Bell", kPivot - Vector3{0, kHang, 0},
                               Mesh::Scaled(Mesh::Sphere(), {diameter, diameter, diameter}),
                               nullptr, {0.76f, 0.6f, 0.25f, 1});
  body->AddComponent<SphereCollider>()->SetRadius(kBellRadius);
  // Pressed, it swings as a tap on it does (in swipe mode).
  body->AddComponent<AccessibleWorldObject>()->SetNameSource(
      SpokenText::Of(assets.language_manager(), text_keys::kBellRing));
  auto* rigidbody = body->AddComponent<Rigidbody>();
  rigidbody->SetAngularDrag(0.05f);
  auto* hinge = body->AddComponent<HingeJoint>();
  hinge->SetAnchor({0, kHang, 0});
  hinge->SetAxis({0, 0, 1});
  W::Solid(*body, "Clapper", {0, -kBellRadius * 0.8f, 0}, Mesh::Sphere(), nullptr,
           {0.3f, 0.3f, 0.3f, 1})
      ->transform()
      .SetLocalScale({0.3f, 0.3f, 0.3f});
  manager->_target = body;
  manager->_objectsToReset.push_back(body->AddComponent<ObjectReseter>());

  for (float side : {-1.0f, 1.0f}) {
    SceneObject* strike = world->CreateChild(side < 0 ? "Strike Left" : "Strike Right");
    strike->transform().SetPosition({side * kStrikeX, kPivot.y - kHang + 0.1f, 0});
    auto* volume = strike->AddComponent<BoxCollider>();
    volume->SetSize({0.1f, 0.6f, 1});
    volume->SetIsTrigger(true);
    strike->AddComponent<BellTrigger>();
  }

  SceneObject* introduction = G::IntroductionPanel(*screen, assets, bell.introduction_key);
  manager->_introductionPanel = introduction;
  G::OnPanelButton(introduction, "Start", [manager_ref] {
    if (manager_ref) manager_ref->StartGame();
  });
  manager->_winPanel = G::EndPanel(*screen, assets, bell.end_key);
}

}  // namespace hv
