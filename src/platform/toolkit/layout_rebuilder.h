#pragma once

namespace hv {

class RectTransform;
class SceneManager;

// Recomputes layouts now instead of after the frame's ticks: fitters of the subtree apply
// children first, so a container fitted to its children sees their new sizes.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Every active layout of the loaded scenes.
  static void ForceRebuildAll(const SceneManager& scenes);
};

}  // namespace hv
