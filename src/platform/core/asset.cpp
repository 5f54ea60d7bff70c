/*
 * Switches an asset on and off, calling the hook only on a change.
 */
#include "platform/core/asset.h"

namespace hv {

void Asset::Activate() {
  if (active_) return;
  active_ = true;
  OnAssetActivate();
}

void Asset::Deactivate() {
  if (!active_) return;
  active_ = false;
  OnAssetDeactivate();
}

}  // namespace hv
