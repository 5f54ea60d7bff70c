/*
 * Falls back to the graphic on its own object when none was assigned, then marks it every frame.
 */
#include "ui/set_dirty.h"

#include "platform/core/scene_object.h"

namespace hv {

void SetDirty::Reset() { m_graphic = scene_object().GetComponent<Graphic>(); }

void SetDirty::OnCreate() {
  if (!m_graphic) Reset();
}

void SetDirty::OnFrame() {
  if (m_graphic) m_graphic->SetVerticesDirty();
}

}  // namespace hv
