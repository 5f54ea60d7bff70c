#include "ui/system_display_watcher.h"

#include "platform/system/system_info.h"
#include "ui/display_preferences.h"

namespace hv {

void SystemDisplayWatcher::OnActivate() {
  const SystemInfo& system = *SystemInfo::Current();
  text_scale_ = system.SystemTextScale();
  reduces_motion_ = system.SystemReducesMotion();
  DisplayPreferences::Apply();
}

void SystemDisplayWatcher::OnFrame() {
  const SystemInfo& system = *SystemInfo::Current();
  const float scale = system.SystemTextScale();
  const bool reduces = system.SystemReducesMotion();
  if (scale == text_scale_ && reduces == reduces_motion_) return;
  text_scale_ = scale;
  reduces_motion_ = reduces;
  DisplayPreferences::Apply();
}

}  // namespace hv
