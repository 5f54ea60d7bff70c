#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_changes.h"

namespace hv {

// Draws a root's interface, and lets it take taps, above the roots of a lower order whatever
// their scenes' load order: a panel of a scene loaded early (the header's list) can then cover
// screens loaded after it. Roots without one have order 0; equal orders keep the load order.
class SortingOrder : public Component {
  HV_KIND(SortingOrder)

 public:
  int order() const { return order_; }
  void SetOrder(int order) {
    if (order != order_) SceneChanges::Note();
    order_ = order;
  }

 private:
  int order_ = 0;
};

}  // namespace hv
