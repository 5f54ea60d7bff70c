#pragma once

#include <optional>
#include <string>
#include <string_view>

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

  // Queues a press and a release at the centre of the element's rectangle; the next frame
  // delivers them. False, with nothing queued, when the path names no element with a rectangle.
  bool Tap(std::string_view path, PointerScript& pointer) const;

 private:
  const SceneManager& scenes_;
};

}  // namespace hv
