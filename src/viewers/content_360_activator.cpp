/*
 * Decides at each activation whether the hotspot container shows, by comparing content addresses,
 * not their data.
 */
#include "viewers/content_360_activator.h"

#include "content/interest_point.h"
#include "platform/core/scene_object.h"
#include "platform/system/log.h"

namespace hv {

void Content360Activator::OnActivate() {
  SceneObject* container = _container.get();
  if (!container) {
    Log::Warning("Content360Activator: no container");
    return;
  }
  const Content360* current = _interestPoint ? _interestPoint->_content360.get() : nullptr;
  // The null test keeps a missing current panorama from matching an unset `_content360`.
  container->SetActive(current && current == _content360);
}

}  // namespace hv
