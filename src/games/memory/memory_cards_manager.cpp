#include "games/memory/memory_cards_manager.h"

#include "platform/input/pointer.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/system/log.h"
#include "ui/utils.h"

namespace hv {
void MemoryCardsManager::OnActivate() {
  Utils::SetShown(_panelStart, true);
  if (TimerUI* timer = _timer.get())
    timer->OnTimerEnd.Subscribe(this, &MemoryCardsManager::TimerEnd);
  Initialise();
}

void MemoryCardsManager::OnDeactivate() {
  if (TimerUI* timer = _timer.get()) {
    // Matches the subscription in OnActivate, so that activating again does not leave the handler
    // subscribed twice.
    timer->OnTimerEnd.Unsubscribe(this, &MemoryCardsManager::TimerEnd);
  }
}

void MemoryCardsManager::Initialise() {
  Utils::SetShown(_panelEnd, false);
  Utils::SetShown(_panelFail, false);
  _firstCard = nullptr;
  _secondCard = nullptr;
  _numberOfCartsFound = 0;
  _gameStarted = false;
  won_ = false;
  RandomizeCards();
}

void MemoryCardsManager::RestartGame() {
  Initialise();
  for (const Ref<MemoryCard>& card : _cards) {
    if (MemoryCard* c = card.get()) c->ResetCard();
  }
}

void MemoryCardsManager::MoveToCell(SceneObject& card, SceneObject* cell) {
  Transform& transform = card.transform();
  const Quaternion rotation = transform.rotation();
  const Vector3 scale = transform.lossy_scale();
  card.SetParent(cell);
  transform.SetRotation(rotation);
  // The local scale is worked out so that the card keeps its world size: 2 in a cell scaled 4
  // becomes 0.5. A zero parent scale leaves the value undivided.
  Vector3 parent_scale = cell ? cell->transform().lossy_scale() : Vector3::One();
  auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
  transform.SetLocalScale({divide(scale.x, parent_scale.x), divide(scale.y, parent_scale.y),
                           divide(scale.z, parent_scale.z)});
  transform.SetLocalPosition({0, 0, 0});
}

void MemoryCardsManager::RandomizeCards() {
  Random& random = Engine::Current().random();
  const int n = static_cast<int>(_cards.size());
  // Cards trade cells while _cards keeps its order; the parents are the only record of the deal.
  for (int i = n - 1; i >= 0; --i) {
    const int j = random.Range(0, i);
    MemoryCard* a = _cards[static_cast<std::size_t>(i)].get();
    MemoryCard* b = _cards[static_cast<std::size_t>(j)].get();
    if (!a || !b) {
      Log::Warning("MemoryCardsManager: a card of the list is gone, it is not shuffled");
      continue;
    }
    SceneObject& card_i = a->scene_object();
    SceneObject& card_j = b->scene_object();
    // Both cells are read before the moves, since MoveToCell changes the parent.
    SceneObject* cell_i = card_i.parent();
    SceneObject* cell_j = card_j.parent();
    if (&card_i != &card_j) {
      MoveToCell(card_j, cell_i);
      MoveToCell(card_i, cell_j);
    } else {
      card_i.transform().SetLocalPosition({0, 0, 0});
    }
  }
}

void MemoryCardsManager::TimerEnd() {
  // A won game keeps its end panel: the time running out afterwards changes nothing.
  if (won_) return;
  Utils::SetShown(_panelFail, true);
  _gameStarted = false;
}

void MemoryCardsManager::OnFrame() {
  Pointer* pointer = Pointer::Current();
  if (!pointer->released_this_frame()) return;
  if (!_gameStarted) {
    SceneObject* start = _panelStart.get();
    // The release that finds the start panel closed only starts the game, so the tap on its button
    // does not also pick a card behind it.
    if (!start || !start->active_self()) _gameStarted = true;
    return;
  }
  const Camera* camera = Camera::Main();
  if (!camera) {
    Log::Error("MemoryCardsManager: no main camera (Camera), the tap picks nothing");
    return;
  }
  auto hit =
      PhysicsWorld::Current()->Raycast(camera->ScreenPointToRay(pointer->position()), {kCardLayer});
  if (!hit) return;
  MemoryCard* card = hit->object->GetComponentInParent<MemoryCard>();
  // Lifting clears _canInteract, which keeps a second tap on a lifted card from filling
  // _secondCard with the same card.
  if (!card || !card->_canInteract) return;
  Pick(*card);
}

void MemoryCardsManager::Pick(MemoryCard& card) {
  switch (card.CurrentState()) {
    case MemoryCard::State::Found:
      return;
    case MemoryCard::State::Hidden:
      card.SetCurrentState(MemoryCard::State::Floating);
      break;
    case MemoryCard::State::Floating:
      card.SetCurrentState(MemoryCard::State::Hidden);
      break;
  }
  if (!_firstCard) {
    _firstCard = &card;
  } else if (!_secondCard) {
    _secondCard = &card;
  }
  MemoryCard* first = _firstCard.get();
  MemoryCard* second = _secondCard.get();
  if (!first || !second) return;
  if (first->_id == second->_id) {
    first->SetCurrentState(MemoryCard::State::Found);
    second->SetCurrentState(MemoryCard::State::Found);
    ++_numberOfCartsFound;
    // _cards counts single cards, so 12 of them mean 6 pairs to find.
    if (_numberOfCartsFound >= static_cast<std::int32_t>(_cards.size() / 2)) {
      won_ = true;
      StartTask(Utils::DelaySceneObjectActivation(_panelEnd, 1));
      if (ContentGame* game = _contentGame.get()) game->SetIsCompleted(true);
    }
  } else {
    first->SetCurrentState(MemoryCard::State::Hidden);
    second->SetCurrentState(MemoryCard::State::Hidden);
  }
  // Cleared after either result so that the next tap opens a new pair.
  _firstCard = nullptr;
  _secondCard = nullptr;
}

}  // namespace hv
