/*
 * Starts the fade-out on the first frame with the display time as its delay, so one task covers
 * both waiting and fading.
 */
#include "ui/splashscreen.h"

#include "platform/core/scene_object.h"
#include "platform/system/log.h"
#include "ui/fade_canvas_group.h"

namespace hv {

void Splashscreen::OnFirstFrame() {
  if (!_canvasGroup) {
    Log::Warning("Splashscreen: no element group on " + scene_object().name());
    return;
  }
  StartTask(FadeCanvasGroup::FadeOut(_canvasGroup, _fadeTime, _displayTime));
}

}  // namespace hv
