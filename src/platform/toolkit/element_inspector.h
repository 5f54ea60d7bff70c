#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class PointerScript;
class SceneManager;
class SceneObject;

// What a visitor would see of an element, and a way to tap it through the real pointer path;
// used by scripted runs and their transcripts.
//
// A path names an object by its names from a root: "Canvas/Panel/Ok". It is looked up in the
// loaded scenes in load order; "Header:Canvas/Title" restricts it to the scene "Header".
class ElementInspector {
 public:
  explicit ElementInspector(const SceneManager& scenes) : scenes_(scenes) {}

  // The first object the path names, or nullptr.
  SceneObject* Find(std::string_view path) const;

  // Active in the hierarchy, and neither its groups nor its graphic's colour are transparent.
  static bool IsVisible(const SceneObject& object);
  // A button or toggle that is interactable through its groups and that a tap at the centre of
  // its rectangle would reach (nothing covers it there).
  bool CanBePressed(const SceneObject& object) const;
  // The text of the first text element on the object or below it.
  static std::optional<std::string> TextOf(const SceneObject& object);
  // "Scene:Root/Child/Leaf".
  static std::string PathOf(const SceneObject& object);

  // An element as a transcript shows it.
  struct ElementInfo {
    SceneObject* object = nullptr;
    int depth = 0;     // how many of its ancestors are listed too
    std::string path;  // IndexedPathOf
    std::string_view kind;
    std::optional<std::string> text;  // TextShownBy
    float opacity = 1;                // the product of its groups' opacities
    bool pressable = false;           // CanBeTapped
  };
  // Every visible element (an object with a layout rectangle) of the loaded scenes, depth first
  // in load and sibling order, so in drawing order.
  std::vector<ElementInfo> VisibleElements() const;

  // "Scene:Root/Child[1]/Leaf": names from the root, with "[i]" (the index among siblings of
  // that name) only where siblings share a name, so paths stay readable and unambiguous.
  static std::string IndexedPathOf(const SceneObject& object);
  // The most telling toolkit kind on the object: control, scroll view, text, picture, any other
  // graphic, else "Element".
  static std::string_view KindOf(const SceneObject& object);
  // The object's own text; for a control or a pressable element without one, the first text of
  // a visible element below it (its label).
  std::optional<std::string> TextShownBy(const SceneObject& object) const;
  // CanBePressed for a control; for any other element, whether a press at the centre of its
  // rectangle goes to its own press or click handler.
  bool CanBeTapped(const SceneObject& object) const;

  // Queues a press and a release at the centre of the element's rectangle; the next two frames
  // deliver them. False, with nothing queued, when the path names no element with a rectangle.
  bool Tap(std::string_view path, PointerScript& pointer) const;

 private:
  const SceneManager& scenes_;
};

}  // namespace hv
