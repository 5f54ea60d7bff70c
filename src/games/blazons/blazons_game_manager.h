#pragma once

#include <vector>

#include "content/interest_point.h"
#include "games/blazons/flying_blazon.h"
#include "localisation/text_translated.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"

namespace hv {

// The blazons game: a press on a flying blazon (a ray from the main camera on the layer
// "Blasons") selects it and shows its picture; validating the right one ends the game, a
// wrong one opens the fail panel with that blazon's explanation and dulls it.
class BlazonsGameManager : public Component {
  HV_KIND(BlazonsGameManager)

 public:
  static constexpr const char* kBlazonLayer = "Blasons";

  // Bound to the validate button.
  void Validate();
  // Clears the selection's picture and switches the validate button off.
  void Reset();
  // Restores the dulled blazons.
  void Restart();

  Ref<InterestPoint> _currentInterestPoint;
  Ref<Image> _blasonImage;
  Ref<Camera> _mainCamera;
  Ref<Button> _validateButton;
  Ref<TextTranslated> _failText;
  Ref<SceneObject> _introductionPanel;
  Ref<SceneObject> _failPanel;
  Ref<SceneObject> _endPanel;

  Ref<FlyingBlazon> _selectedBlazon;
  // Dulled since the last restart, once per wrong validation.
  std::vector<Ref<FlyingBlazon>> _disabledBlazons;

 protected:
  void OnActivate() override;
  void OnFrame() override;
};

}  // namespace hv
