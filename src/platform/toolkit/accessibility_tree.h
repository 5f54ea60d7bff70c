#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/rect.h"

namespace hv {

class PointerScript;
class SceneManager;
class SceneObject;

// What assistive technology reads of the screen: each element that can be pressed or read, in
// drawing order (which is reading order), with its role, its name, its state and its box. It
// walks the scenes as the frame builder does, and only once something shown changed since
// the last walk. What another element covers where a tap would press it (the map under the
// settings) is not read, as the visitor cannot reach it either.
class AccessibilityTree {
 public:
  enum class Role { kButton, kHeading, kText, kList, kDialog, kImage };

  struct Node {
    Role role = Role::kText;
    std::string name;
    bool pressed = false;   // a toggle that is on
    bool selected = false;  // the toggle on in its group
    bool disabled = false;  // a control that cannot be pressed now
    Rect box;               // canvas units, from the bottom left
    int parent = -1;        // the list or dialog that holds it
    int depth = 0;          // how many lists and dialogs hold it
    bool operator==(const Node&) const = default;
  };

  // Walks the scenes again if they changed since the last walk; true when the nodes differ
  // from the last ones. A live element that has come into view is said (Announcements).
  bool Update(const SceneManager& scenes);
  const std::vector<Node>& nodes() const { return nodes_; }
  // Moves each time Update finds different nodes.
  std::uint64_t version() const { return version_; }

  // One node a line, indented by two spaces per holding list or dialog:
  //   button "1, The Orvèle Gate, completed" disabled at 40,600 160x160
  std::string ToText() const;
  static std::string_view RoleName(Role role);

  // Presses the button at `index` of nodes() as a tap would, through the pointer, at the centre
  // of its box: a screen reader's activation and a key take the same road as a finger. False,
  // with nothing queued, for no such node, one that is not a button or one that is disabled.
  bool Activate(std::size_t index, PointerScript& pointer) const;
  // Presses the last control drawn that goes back and can be pressed now; false when none.
  static bool PressBack(const SceneManager& scenes);

 private:
  void Visit(const SceneObject& object, float alpha, int parent, int depth);
  // Drops the walked nodes that an element drawn above them hides at their centre.
  void DropCovered(const SceneManager& scenes);

  std::vector<Node> nodes_;
  std::vector<Node> walked_;
  std::vector<const SceneObject*> walked_objects_;  // beside walked_
  std::vector<const SceneObject*> roots_;           // in drawing order
  // The live elements shown at the last walk, and at this one.
  std::vector<const SceneObject*> live_, walked_live_;
  std::uint64_t version_ = 0;
  bool walked_once_ = false;
  std::uint64_t scene_changes_ = 0;
  std::uint64_t shown_changes_ = 0;
};

}  // namespace hv
