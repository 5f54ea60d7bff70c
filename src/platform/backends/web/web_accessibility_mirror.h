#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/accessibility_tree.h"

namespace hv {

class PointerScript;
class SceneManager;

// The accessibility tree laid over the page's canvas as invisible, positioned elements with
// ARIA roles (the page's Module.hvMirror builds them), so that the browser's screen reader,
// its gestures and the keyboard reach the canvas's controls. The page sends activations back
// by node index and tree version; a stale one, sent before the page saw the last change, is
// dropped rather than pressing whatever now sits at that index.
class WebAccessibilityMirror {
 public:
  explicit WebAccessibilityMirror(PointerScript& pointer) : pointer_(pointer) {}

  // After a frame: hands the page the tree when it changed, and what was said since to its
  // live region.
  void Update(const SceneManager& scenes);
  bool Activate(std::uint64_t version, std::size_t index);
  // The page moved its focus to a node (Tab): a row of a list is scrolled whole into its view,
  // as the window's keyboard does. False for a stale version or when nothing scrolled.
  bool Focus(std::uint64_t version, std::size_t index);
  // Escape, or the screen reader's back gesture.
  static bool Back(const SceneManager& scenes) { return AccessibilityTree::PressBack(scenes); }

  // The tree as the page takes it: {"version", "nodes": [{"role", "name", "pressed",
  // "selected", "disabled", "parent", "described_by", "left", "top", "width", "height"}]}, the
  // box as fractions of the screen from its top left, "described_by" the index of the node
  // read as its description, or -1.
  static std::string ToJson(const AccessibilityTree& tree);

  // For the frame to walk along (WebCanvasRenderer::Draw) before Update.
  AccessibilityTree& tree() { return tree_; }

 private:
  PointerScript& pointer_;
  AccessibilityTree tree_;
};

}  // namespace hv
