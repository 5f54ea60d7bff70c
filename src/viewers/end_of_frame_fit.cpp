/*
 * Runs the refit as a task of the owner and keeps both its handle and the fitter, so that a
 * cancelled run can be undone.
 */
#include "viewers/end_of_frame_fit.h"

#include "platform/core/component.h"
#include "platform/scene/engine.h"
#include "platform/toolkit/content_size_fitter.h"
#include "platform/toolkit/layout_rebuilder.h"

namespace hv {

void EndOfFrameFit::Start(Component& owner, Ref<ContentSizeFitter> fitter) {
  fitter_ = fitter;
  task_ = owner.StartTask(Run(fitter));
}

void EndOfFrameFit::Cancel() {
  // A finished run has already switched the fitter back on.
  if (!task_.Running()) return;
  task_.Stop();
  if (fitter_) fitter_->SetEnabled(true);
}

Task EndOfFrameFit::Run(Ref<ContentSizeFitter> fitter) {
  if (fitter) fitter->SetEnabled(false);
  co_await EndOfFrame{};
  // Tested again, since the fitter may have gone during the wait.
  if (fitter) {
    fitter->SetEnabled(true);
    LayoutRebuilder::ForceRebuildAll(Engine::Current().scenes());
  }
}

}  // namespace hv
