#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/rect.h"
#include "platform/toolkit/accessibility_tree.h"

namespace hv {

class SceneManager;

// What assistive technology reads of an object of a game's 3D world (a memory card, a blazon,
// the bell): a button with a name and a state, whose box is where its collider shows through
// the main camera. Activating it presses the centre of that box, so the game takes it as a
// finger's tap, by the ray casts it already makes. It is read after the interface, and not
// while an element of the interface that takes taps lies over its centre (a panel over the
// board), where a tap would not reach it either.
class AccessibleWorldObject : public Component {
  HV_KIND(AccessibleWorldObject)

 public:
  // How far the object's box may move before the tree is built again: a flying blazon would
  // otherwise rebuild it every frame.
  static constexpr float kMoveTolerance = 8;

  std::string name() const { return name_source_ ? name_source_() : name_; }
  void SetName(std::string name);
  // Asked each time the tree is built, so that it follows a change of language.
  void SetNameSource(std::function<std::string()> source);

  // A card face up.
  bool pressed() const { return pressed_; }
  void SetPressed(bool pressed);

  // The bounds of its collider as the main camera shows them, in screen pixels from the
  // bottom left; nothing without a collider or a main camera, or when part of it lies behind
  // the camera.
  std::optional<Rect> ScreenBox() const;

  // A button for each active one in `scenes`, in the scenes' order, whose box lies on the
  // screen and is not under a dialog of `interface` at its centre.
  static std::vector<AccessibilityTree::Node> Shown(
      const SceneManager& scenes, const std::vector<AccessibilityTree::Node>& interface);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  // Notes a box that moved, for the tree to look again.
  void OnLateFrame() override;

 private:
  std::string name_;
  std::function<std::string()> name_source_;
  bool pressed_ = false;
  std::optional<Rect> noted_box_;
};

}  // namespace hv
