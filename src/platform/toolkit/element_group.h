#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_changes.h"
#include "platform/toolkit/shown_changes.h"

namespace hv {

class SceneObject;

// A shared opacity, interactable flag and hit-test blocking flag for an element and all
// elements below it. Groups combine down the tree: opacities multiply and a flag holds only
// when every enclosing enabled group allows it.
class ElementGroup : public Component {
  HV_KIND(ElementGroup)

 public:
  float alpha() const { return alpha_; }
  // Kept within 0..1 so that fades overshooting by a step end exactly at a bound.
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) {
    if (interactable != interactable_) ShownChanges::Note();
    interactable_ = interactable;
  }
  bool blocks_hits() const { return blocks_hits_; }
  void SetBlocksHits(bool blocks) {
    if (blocks != blocks_hits_) SceneChanges::Note();
    blocks_hits_ = blocks;
  }

  // The values that apply to `object`, from its own group and those of its ancestors.
  static float EffectiveAlpha(const SceneObject& object);
  static bool EffectiveInteractable(const SceneObject& object);
  static bool EffectiveBlocksHits(const SceneObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_hits_ = true;
};

}  // namespace hv
