#pragma once

#include "platform/core/ref.h"
#include "platform/core/task.h"

namespace hv {

class Component;
class ContentSizeFitter;

// Refits a screen's text container once its new text is in: the fitter is off for the rest of
// the frame in which the text changed and on again at its end, with a forced layout pass, so
// the container has the new text's size when drawn.
class EndOfFrameFit {
 public:
  // Runs as a task of `owner`.
  void Start(Component& owner, Ref<ContentSizeFitter> fitter);
  // The owner is hidden: its tasks end with it, and a fitter left off would stay off for good.
  void Cancel();

 private:
  static Task Run(Ref<ContentSizeFitter> fitter);

  TaskHandle task_;
  Ref<ContentSizeFitter> fitter_;
};

}  // namespace hv
