#include "games/memory/kind/memory_scene_builder.h"

#include <functional>
#include <memory>
#include <string>

#include "authoring/bundle/app_text_keys.h"
#include "authoring/bundle/visit_assets.h"
#include "authoring/scenes/game_scene_elements.h"
#include "authoring/scenes/game_world_elements.h"
#include "authoring/scenes/scene_elements.h"
#include "games/memory/kind/memory_board_layout.h"
#include "games/memory/kind/memory_parameters.h"
#include "games/memory/memory_cards_manager.h"
#include "localisation/spoken_text.h"
#include "platform/animation/animation_player.h"
#include "platform/core/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh.h"
#include "platform/toolkit/accessible_world_object.h"
#include "platform/toolkit/animator.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"

namespace hv {
namespace {

using E = SceneElements;
using G = GameSceneElements;
using W = GameWorldElements;

constexpr Vector3 kCardSize = MemoryBoardLayout::kCardSize;
constexpr float kLift = -0.8f;  // towards the camera
constexpr float kTurnSeconds = 0.3f;
// Sideways: the board's view on the left, the timer right of it.
constexpr float kWideViewWidth = 1000;
// Around the board, in world units, as in portrait.
constexpr float kBoardMargin = 0.3f;

struct CardClips {
  AnimationPlayer::ClipRef up, down_recto, down_verso;
};

CardClips MakeClips() {
  const Quaternion back_up = Quaternion::Identity();
  const Quaternion face_up = Quaternion::Euler(0, 180, 0);
  auto up = std::make_shared<AnimationClip>("UP");
  up->AddPosition(0, {0, 0, 0});
  up->AddPosition(kTurnSeconds, {0, 0, kLift});
  up->AddRotation(0, back_up);
  up->AddRotation(kTurnSeconds, face_up);
  auto recto = std::make_shared<AnimationClip>("DOWN recto");
  recto->AddPosition(0, {0, 0, kLift});
  recto->AddPosition(kTurnSeconds, {0, 0, 0});
  // A single rotation key: a found card goes down without turning and stays face up, whereas the
  // verso clip turns it back over.
  recto->AddRotation(0, face_up);
  auto verso = std::make_shared<AnimationClip>("DOWN verso");
  verso->AddPosition(0, {0, 0, kLift});
  verso->AddPosition(kTurnSeconds, {0, 0, 0});
  verso->AddRotation(0, face_up);
  verso->AddRotation(kTurnSeconds, back_up);
  return {up, recto, verso};
}

// The four digits, MM:SS, at the top of the game area.
TimerUI* MakeTimer(SceneObject& screen, const VisitAssets& assets, const MemoryParameters& memory,
                   int time_limit) {
  const BundleTheme& theme = assets.bundle().theme;
  const float top = E::kScreenTop - 40;
  const float width = 110, height = 150;
  SceneObject* holder = E::Element(screen, "Timer", {0, top - height, E::kWidth, height});
  auto* timer = holder->AddComponent<TimerUI>();
  timer->_time = time_limit;
  const float xs[] = {E::kWidth / 2 - 2 * width - 30, E::kWidth / 2 - width - 30,
                      E::kWidth / 2 + 30, E::kWidth / 2 + width + 30};
  const char* names[] = {"Minute tens", "Minute units", "Second tens", "Second units"};
  Ref<SpriteChangerAnimated>* slots[] = {&timer->_minute1, &timer->_minute2, &timer->_second1,
                                         &timer->_second2};
  for (int d = 0; d < 4; ++d) {
    Image* image =
        E::Picture(*holder, names[d], {xs[d], 0, width, height}, nullptr, Color::White(), false);
    auto* changer = image->scene_object().AddComponent<SpriteChangerAnimated>();
    for (const std::vector<std::string>& frames : memory.digits) {
      SpriteChangerAnimated::SpriteCollection sequence;
      for (const std::string& frame : frames) sequence._values.push_back(assets.sprite(frame));
      changer->_sprites.push_back(std::move(sequence));
    }
    *slots[d] = changer;
  }
  // Two dots of the digits' weight at a third and two thirds of their height: a text colon of
  // the title's size sat small and high beside them.
  SceneObject* colon = E::Element(*holder, "Colon", {E::kWidth / 2 - 30, 0, 60, height});
  const float dot = width * 0.2f;
  for (const auto& [name, centre] : {std::pair{"Upper", height * 2 / 3}, {"Lower", height / 3}}) {
    E::Picture(*colon, name, {30 - dot / 2, centre - dot / 2, dot, dot}, nullptr,
               theme.colours.text, false)
        ->SetCornerRadius(dot / 2);
  }
  return timer;
}

}  // namespace

void MemorySceneBuilder::Build(Scene& scene, const VisitAssets& assets, const BundleGame& game,
                               const MemoryParameters& memory, ContentGame* content) {
  SceneObject* screen = G::Screen(scene, game.scene);
  E::LayOutLandscape(*screen->parent());
  auto* manager = screen->AddComponent<MemoryCardsManager>();
  Ref<MemoryCardsManager> manager_ref = manager;
  manager->_contentGame = content;
  TimerUI* timer = MakeTimer(*screen, assets, memory, memory.time_limit);
  Ref<TimerUI> timer_ref = timer;
  manager->_timer = timer;
  const Rect wide = G::LandscapeArea();
  const float timer_height = 150;
  // Its digits are centred in its width, which is the portrait screen's.
  E::Sideways(timer->scene_object(),
              {kWideViewWidth + (wide.width - kWideViewWidth - E::kWidth) / 2,
               (wide.height - timer_height) / 2, E::kWidth, timer_height},
              E::Across::kEnd);

  // The world: the board before the camera, both centred on the game area.
  SceneObject* world = W::World(scene, game.scene);
  const int cards = static_cast<int>(memory.pairs.size()) * 2;
  const MemoryBoardLayout layout(cards, memory.columns);
  Camera* camera = W::MainCamera(*world, {0, 0, -layout.CameraDistance()}, Vector3::Forward());
  // Sideways the camera draws the board alone, left of the timer, as large as the height
  // allows.
  W::FrameSideways(
      *screen, camera, {},
      {static_cast<float>(layout.columns()) * MemoryBoardLayout::kColumnStep / 2 + kBoardMargin,
       static_cast<float>(layout.rows()) * MemoryBoardLayout::kRowStep / 2 + kBoardMargin},
      kWideViewWidth);

  SceneObject* board = world->CreateChild("Board");
  const CardClips clips = MakeClips();
  const Texture* back = assets.texture(memory.card_back);
  for (int k = 0; k < cards; ++k) {
    SceneObject* cell = board->CreateChild("Cell " + std::to_string(k + 1));
    cell->transform().SetLocalPosition(layout.CardPosition(k));
    const int pair = k / 2;
    SceneObject* object =
        cell->CreateChild("Card " + std::to_string(pair + 1) + (k % 2 == 0 ? "a" : "b"));
    object->SetLayer(MemoryCardsManager::kCardLayer);
    object->AddComponent<BoxCollider>()->SetSize(kCardSize);
    object->AddComponent<Animator>();
    auto* player = object->AddComponent<AnimationPlayer>();
    player->AddClip("UP", clips.up);
    player->AddClip("DOWN recto", clips.down_recto);
    player->AddClip("DOWN verso", clips.down_verso);
    const Mesh& side = Mesh::Scaled(Mesh::Quad(), {kCardSize.x, kCardSize.y, 1});
    W::Solid(*object, "Back", {0, 0, -kCardSize.z / 2}, side, back, Color::White());
    SceneObject* face =
        W::Solid(*object, "Face", {0, 0, kCardSize.z / 2}, side,
                 assets.texture(memory.pairs[static_cast<std::size_t>(pair)]), Color::White());
    face->transform().SetLocalRotation(Quaternion::Euler(0, 180, 0));
    // Read by the cell it lies in, so that "Card 1" to the last go over the board in order
    // whatever the shuffle; its face, when the bundle words it, only once it shows.
    Ref<SceneObject> card_object = object;
    std::function<std::string()> face_words;
    if (static_cast<std::size_t>(pair) < memory.face_keys.size()) {
      face_words = SpokenText::Of(assets.language_manager(),
                                  memory.face_keys[static_cast<std::size_t>(pair)]);
    }
    object->AddComponent<AccessibleWorldObject>()->SetNameSource(
        [card_object, face_words,
         name = SpokenText::Of(assets.language_manager(), text_keys::kMemoryCard)] {
          const SceneObject* cell = card_object ? card_object->parent() : nullptr;
          std::string read = name() + " " + std::to_string(cell ? cell->sibling_index() + 1 : 0);
          const auto* spoken =
              card_object ? card_object->GetComponent<AccessibleWorldObject>() : nullptr;
          if (face_words && spoken && spoken->pressed()) read += ", " + face_words();
          return read;
        });
    auto* card = object->AddComponent<MemoryCard>();
    card->_id = pair;
    manager->_cards.push_back(card);
  }

  SceneObject* start = G::IntroductionPanel(*screen, assets, memory.introduction_key);
  start->SetActive(true);
  manager->_panelStart = start;
  G::OnPanelButton(start, "Start", [timer_ref] {
    if (timer_ref) timer_ref->RestartTimer();
  });
  SceneObject* fail = G::FailPanel(*screen, assets, memory.fail_key);
  manager->_panelFail = fail;
  G::OnPanelButton(fail, "Retry", [manager_ref, timer_ref] {
    if (manager_ref) manager_ref->RestartGame();
    if (timer_ref) timer_ref->RestartTimer();
  });
  manager->_panelEnd = G::EndPanel(*screen, assets, memory.end_key);
}

}  // namespace hv
