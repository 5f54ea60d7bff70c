#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"

namespace hv {

// Owns the assets of the run in creation order, which is also their activation order.
class AssetStore {
 public:
  AssetStore() = default;
  ~AssetStore();
  AssetStore(const AssetStore&) = delete;
  AssetStore& operator=(const AssetStore&) = delete;

  template <class T, class... A>
  T* Create(std::string name, A&&... args) {
    auto asset = std::make_unique<T>(std::forward<A>(args)...);
    asset->SetName(std::move(name));
    T* raw = asset.get();
    assets_.push_back(std::move(asset));
    return raw;
  }

  // First asset of that type and name, or nullptr.
  template <class T>
  T* Find(std::string_view name) const {
    for (const auto& a : assets_) {
      if (a->name() != name) continue;
      if (auto* t = dynamic_cast<T*>(a.get())) return t;
    }
    return nullptr;
  }

  // Activates every asset not yet active, in creation order.
  void ActivateAll();
  void DeactivateAll();
  std::size_t size() const { return assets_.size(); }

 private:
  std::vector<std::unique_ptr<Asset>> assets_;
};

}  // namespace hv
