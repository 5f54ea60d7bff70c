#pragma once

#include <cstdint>
#include <vector>

#include "content/content_game.h"
#include "games/memory/memory_card.h"
#include "games/timer/timer_ui.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

namespace hv {

// One memory game against the countdown: shuffles the cards over their cells, turns each
// pointer release into a pick of the card under it (a ray from the main camera on the layer
// "MemoryCard"), matches pairs, counts them and shows the end panel a second after the last
// pair. The time-up shows the fail panel, except after a victory.
class MemoryCardsManager : public Component {
  HV_KIND(MemoryCardsManager)

 public:
  static constexpr const char* kCardLayer = "MemoryCard";

  // A new shuffle, all cards face down, the counters cleared; the panels of the outcome hidden.
  void RestartGame();
  // Sattolo's shuffle over the cards' cells: with two cards or more each card ends in another
  // card's former cell, at its origin, keeping its world rotation and scale.
  void RandomizeCards();
  // The reaction to the timer's end.
  void TimerEnd();

  Ref<MemoryCard> _firstCard;
  Ref<MemoryCard> _secondCard;
  std::int32_t _numberOfCartsFound = 0;
  bool _gameStarted = false;
  Ref<ContentGame> _contentGame;
  Ref<SceneObject> _panelStart;
  Ref<SceneObject> _panelEnd;
  Ref<SceneObject> _panelFail;
  std::vector<Ref<MemoryCard>> _cards;
  Ref<TimerUI> _timer;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;

 private:
  void Initialise();
  void Pick(MemoryCard& card);
  // Moves `card` into `cell` at its origin, keeping its world rotation and scale.
  static void MoveToCell(SceneObject& card, SceneObject* cell);

  bool won_ = false;
};

}  // namespace hv
