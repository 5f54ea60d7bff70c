/*
 * Runs the layout fitters over a subtree, or over all roots of the loaded scenes, in one recursive
 * walk that finishes before the call returns.
 */
#include "platform/toolkit/layout_rebuilder.h"

#include "platform/core/scene_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/toolkit/aspect_ratio_fitter.h"
#include "platform/toolkit/content_size_fitter.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {
namespace {

void Rebuild(SceneObject& object) {
  // An inactive or destroyed object ends the walk here, so the fitters of its descendants are
  // skipped too.
  if (object.destroyed() || !object.active_in_hierarchy()) return;
  for (std::size_t i = 0; i < object.child_count(); ++i) Rebuild(*object.child(i));
  // On one object the content fitter goes first, so the aspect ratio fitter runs once it has
  // finished.
  if (auto* fitter = object.GetComponent<ContentSizeFitter>()) fitter->Fit();
  if (auto* fitter = object.GetComponent<AspectRatioFitter>()) fitter->Fit();
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  Rebuild(root.scene_object());
}

void LayoutRebuilder::ForceRebuildAll(const SceneManager& scenes) {
  for (Scene* scene : scenes.loaded_scenes()) {
    for (SceneObject* root : scene->root_objects()) Rebuild(*root);
  }
}

}  // namespace hv
