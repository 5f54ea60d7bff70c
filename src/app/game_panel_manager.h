#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class InterestPoint;
class SceneObject;
class ScriptableList;

// The way onward after a game: back to the map while some game of the visit is not won, the
// final scene once every game is. Decided at each activation.
class GamePanelManager : public Component {
  HV_KIND(GamePanelManager)

 public:
  // Bound to the final button: the final scene alone under the header.
  void OpenLastScene();

  Ref<SceneObject> _finalButton;
  Ref<SceneObject> _mapButton;
  Ref<InterestPoint> _currentInterestPoint;
  Ref<ScriptableList> _interestPoints;

 protected:
  void OnActivate() override;

 private:
  void CheckGamesCompletion();
};

}  // namespace hv
