/*
 * Writes the version once, on the first frame, into the text on its own object; without a text or
 * system info it logs a warning and changes nothing.
 */
#include "ui/version_number.h"

#include "platform/core/scene_object.h"
#include "platform/system/log.h"
#include "platform/system/system_info.h"
#include "platform/toolkit/text.h"

namespace hv {

void VersionNumber::OnFirstFrame() {
  Text* text = scene_object().GetComponent<Text>();
  const SystemInfo* info = SystemInfo::Current();
  if (!text || !info) {
    Log::Warning("VersionNumber: no text element or system info on " + scene_object().name());
    return;
  }
  text->SetText("v" + info->AppVersion());
}

}  // namespace hv
