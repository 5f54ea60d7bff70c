#pragma once

#include "platform/core/object.h"

namespace hv {

// A data object of the run (an interest point, a content, a list), made from the visit bundle
// before any scene is built and shared by reference. Activated once at start.
class Asset : public Object {
 public:
  using Object::Object;

  bool active() const { return active_; }
  void Activate();
  void Deactivate();

 protected:
  virtual void OnAssetActivate() {}
  virtual void OnAssetDeactivate() {}

 private:
  bool active_ = false;
};

}  // namespace hv
