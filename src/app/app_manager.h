#pragma once

#include "base/singleton_component.h"
#include "platform/core/ref.h"

namespace hv {

class SceneObject;
class ScriptableList;

// The application entry component of "Main": loads the resident scenes on its first frame
// and hides the map while an interest point is open.
class AppManager : public SingletonComponent<AppManager> {
  HV_KIND(AppManager)

 public:
  // Shows the map and makes "Main" the active scene.
  void OpenMap();
  void HideMap();

  Ref<SceneObject> _map;
  ScriptableList* _interestPoints = nullptr;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
};

}  // namespace hv
