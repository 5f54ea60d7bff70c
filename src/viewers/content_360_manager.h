#pragma once

#include "base/singleton_component.h"
#include "platform/core/ref.h"

namespace hv {

class Button360;
class InterestPoint;
class Material;
class SceneObject;
class TextTranslated;

// The 360 view's controller: gives the panorama sphere a material of its own, shows the
// current interest point's panorama on it each time the view is shown, and opens the hotspot
// pop-up.
class Content360Manager : public SingletonComponent<Content360Manager> {
  HV_KIND(Content360Manager)

 public:
  // Shows the pop-up with the hotspot's text.
  void OpenPopUp(const Button360* _button360);

  // Seen from the inside; its renderer shows the panorama.
  Ref<SceneObject> _invertedSphere;
  const Material* _baseMat = nullptr;
  // The current-interest-point slot.
  InterestPoint* _interestPoint = nullptr;
  Ref<SceneObject> _popUp;
  Ref<TextTranslated> _popUpText;

 protected:
  void OnCreate() override;
  void OnActivate() override;
};

}  // namespace hv
