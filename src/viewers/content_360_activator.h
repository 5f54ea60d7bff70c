#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class Content360;
class InterestPoint;
class SceneObject;

// Shows the hotspots of one panorama only while that panorama is the current interest point's.
class Content360Activator : public Component {
  HV_KIND(Content360Activator)

 public:
  // The panorama these hotspots belong to.
  const Content360* _content360 = nullptr;
  // The current-interest-point slot.
  InterestPoint* _interestPoint = nullptr;
  // Holds this panorama's hotspots.
  Ref<SceneObject> _container;

 protected:
  void OnActivate() override;
};

}  // namespace hv
