#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/toolkit/graphic.h"

namespace hv {

// Marks a graphic's geometry for a rebuild every frame, so the mesh effects applied to it are
// recomputed each frame.
class SetDirty : public Component {
  HV_KIND(SetDirty)

 public:
  // What the authoring tool does when the component is added: take the graphic on this object.
  void Reset();

  Ref<Graphic> m_graphic;

 protected:
  // Builders that skip the authoring step get the same default.
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace hv
