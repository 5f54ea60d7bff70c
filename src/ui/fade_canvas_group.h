#pragma once

#include <functional>

#include "platform/core/ref.h"
#include "platform/core/task.h"
#include "platform/toolkit/element_group.h"

namespace hv {

// Frame tasks that change an element group's opacity over scaled time. Each call returns a new
// unstarted task holding its arguments; the caller starts it on its own component. A task whose
// group is destroyed ends at its next step. While the visitor has motion reduced, a fade lasts
// DisplayPreferences::kReducedFadeSeconds at most (delays are kept: they are not motion).
class FadeCanvasGroup {
 public:
  // From `from` to `to` over `time` seconds: the first step shows exactly `from`, the last
  // exactly `to`, then `callback` (if any) runs.
  static Task Fade(Ref<ElementGroup> cv, float from, float to, float time,
                   std::function<void()> callback = {});
  // Towards 0 at one unit of opacity per `fadeTime` seconds, after `delay` seconds (0: from
  // the starting call on). At the end the group no longer blocks hits nor is interactable.
  static Task FadeOut(Ref<ElementGroup> cv, float fadeTime, float delay);
  // Towards 1 likewise; at the end the group blocks hits and is interactable.
  static Task FadeIn(Ref<ElementGroup> cv, float fadeTime, float delay);
};

}  // namespace hv
