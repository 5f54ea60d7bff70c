#pragma once

#include "platform/core/component.h"
#include "platform/toolkit/row_layout.h"

namespace hv {

// Lays its active children out one under the other from its top edge, each at its own
// height, and takes the height they need: rows copied from one template all start at the
// template's place, and this spreads them out.
class RowStack : public Component, public RowLayout {
  HV_KIND(RowStack)

 public:
  // Lays the rows out now; also done at activation and at the first frame, once every row of
  // the scene's build is in (rows are copied once, when the list is made).
  void Arrange() override;

  float _spacing = 16;

 protected:
  void OnActivate() override { Arrange(); }
  void OnFirstFrame() override { Arrange(); }
};

}  // namespace hv
