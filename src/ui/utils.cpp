#include "ui/utils.h"

namespace hv {

Task Utils::DelaySceneObjectActivation(Ref<SceneObject> go, float delay) {
  co_await WaitSeconds{delay};
  if (!go) co_return;
  go->SetActive(true);
  co_await NextFrame{};
}

void Utils::SetShown(SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace hv
