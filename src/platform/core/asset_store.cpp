#include "platform/core/asset_store.h"

namespace hv {

AssetStore::~AssetStore() {
  // Later assets may refer to earlier ones: free in reverse order.
  while (!assets_.empty()) assets_.pop_back();
}

void AssetStore::ActivateAll() {
  for (std::size_t i = 0; i < assets_.size(); ++i) assets_[i]->Activate();
}

void AssetStore::DeactivateAll() {
  for (std::size_t i = assets_.size(); i-- > 0;) assets_[i]->Deactivate();
}

}  // namespace hv
