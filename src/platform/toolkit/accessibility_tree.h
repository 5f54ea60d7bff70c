#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/rect.h"

namespace hv {

class Component;
class PointerScript;
class SceneManager;
class SceneObject;

// What assistive technology reads of the screen: each element that can be pressed or read, with
// its role, its name, its state and its box, in reading order: top to bottom, then left to
// right within a line (the header before the screen under it), and a dialog's or a list's own
// members together after it. It walks the scenes as the frame builder does, and only once
// something shown changed since the last walk. What another element covers where a tap would
// press it (the map under the settings) is not read, as the visitor cannot reach it either.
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
    int described_by = -1;  // the text read after its name (a commentary's transcript)
    bool operator==(const Node&) const = default;
  };

  // Walks the scenes again if they changed since the last walk; true when the nodes differ
  // from the last ones. A live element that has come into view is said (Announcements). A walk
  // made since along another one (see BeginWalk) is finished instead, if nothing changed since.
  bool Update(const SceneManager& scenes);

  // The walk can ride on another one over the interface roots in drawing order, depth first
  // (the frame builder's), which has just read the same elements: when Stale, BeginWalk, then
  // Enter each element before what it holds and Leave it after; Enter is false when what it
  // holds need not be entered. The next Update finishes that walk.
  bool Stale() const;
  void BeginWalk();
  bool Enter(const SceneObject& object);
  void Leave();
  const std::vector<Node>& nodes() const { return nodes_; }
  // Moves each time Update finds different nodes.
  std::uint64_t version() const { return version_; }

  // One node a line, indented by two spaces per holding list or dialog:
  //   button "1, The Orvèle Gate, completed" disabled at 40,600 160x160
  // and a description by the start of the text that gives it:
  //   button "Listen" described by "Halt, traveller! I am the…" at 40,200 300x120
  std::string ToText() const;
  static std::string_view RoleName(Role role);

  // Presses the button at `index` of nodes() as a tap would, through the pointer, at the centre
  // of its box: a screen reader's activation and a key take the same road as a finger. False,
  // with nothing queued, for no such node, one that is not a button or one that is disabled.
  bool Activate(std::size_t index, PointerScript& pointer) const;
  // Scrolls the scroll view that holds the node at `index`, if any, so that the node is whole
  // in its viewport (a row of a list that the keyboard moved to). True when it scrolled.
  bool ScrollIntoView(std::size_t index) const;
  // Presses the last control drawn that goes back and can be pressed now; false when none.
  static bool PressBack(const SceneManager& scenes);

 private:
  // Beside each walked node: its element, and where the elements drawn above it begin.
  struct Walked {
    const SceneObject* object = nullptr;
    std::size_t covers_from = 0;  // in targets_: what follows its own subtree
    const SceneObject* described_by = nullptr;
  };

  // The viewport of a scroll view that holds an element, and the next one out (an index in
  // clips_, or -1).
  struct Clip {
    Rect viewport;
    int outer = -1;
  };

  // What the elements above one pass down to it.
  struct Path {
    float alpha = 1;
    int parent = -1;  // the node of the list or dialog that holds it
    int depth = 0;
    // False below a control, a hidden or a faded element: only what a tap may land on is
    // gathered there.
    bool reading = true;
    bool hit = true;           // false below a group that lets taps through: nothing is
    bool interactable = true;  // false below a group that makes its controls unpressable
    int clip = -1;             // the nearest viewport, in clips_
  };

  // An element entered and not yet left.
  struct Level {
    Path below;            // what it passes down to what it holds
    long made = -1;        // the node made for it, in walked_
    bool clipped = false;  // it added a viewport to clips_
  };

  // Enters `object` and what it holds, for a walk of the tree's own.
  void Walk(const SceneObject& object);
  // Orders, names and keeps what the walk gathered; true when the nodes changed.
  bool FinishWalk(const SceneManager& scenes);
  // Adds a walked node for `object`: what is drawn after this call covers it. A node given a
  // name keeps it; one without is named from its element once it is known to be read.
  void Append(Node node, const SceneObject* object, const SceneObject* described_by = nullptr);
  // Which of the kinds the tree reads `component` is (a bit each), asked once per class.
  unsigned KindsOf(const Component& component);
  // Whether an element drawn above each walked node hides its centre.
  std::vector<bool> Covered() const;
  // Drops the covered nodes (and what a covered list or dialog holds) and names the others:
  // names are asked for only of what is read.
  void KeepUncovered();
  // Puts walked_ in reading order.
  void SortForReading();
  // Points each node described by an element to that element's node, where it is read.
  void LinkDescriptions();

  std::vector<Node> nodes_;
  std::vector<const SceneObject*> objects_;  // beside nodes_, valid until the next Update
  std::vector<Node> walked_;
  std::vector<Walked> walked_objects_;  // beside walked_
  // Where a tap lands on each element that takes one, in drawing order.
  std::vector<Rect> targets_;
  std::vector<std::pair<const std::type_info*, unsigned>> kinds_;  // by class, see KindsOf
  std::size_t known_kinds_ = 0;
  // The live elements shown at the last walk, and at this one.
  std::vector<const SceneObject*> live_, walked_live_;
  std::vector<Level> levels_;  // the elements entered, the innermost last
  std::vector<Clip> clips_;
  std::uint64_t version_ = 0;
  bool walked_once_ = false;
  bool walk_begun_ = false;  // a walk begun and not yet finished
  std::uint64_t scene_changes_ = 0;
  std::uint64_t shown_changes_ = 0;
};

}  // namespace hv
