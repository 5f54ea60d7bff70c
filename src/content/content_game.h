#pragma once

#include "content/content.h"
#include "platform/core/static_event.h"

namespace hv {

// A mini-game; records whether it has been won and announces every write of that flag.
class ContentGame : public Content {
  HV_KIND(ContentGame)

 public:
  ContentGame() { _type = Type::Game; }

  bool IsCompleted() const { return isCompleted; }
  // Every write raises _onGameCompleted, whether the value changes or not.
  void SetIsCompleted(bool value);
  void ResetContent() override;

  // Shared by all game contents; subscribers do not learn which game changed.
  static inline StaticEvent<> _onGameCompleted{"ContentGame._onGameCompleted"};

  bool isCompleted = false;

 protected:
  void OnAssetActivate() override;
};

}  // namespace hv
