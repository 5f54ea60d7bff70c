#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/rect.h"
#include "platform/core/vector2.h"

namespace hv {

class SceneManager;
class SceneObject;

// What HitTester::Raycast would answer at any point, for many points asked about one frame's
// interface: the elements are sorted once into the cells of a grid over their rectangles, so
// that a point is tried against the few elements of its cell, topmost first, instead of
// against all of them. Listing a screen asks this once per element; done by raycasts, that
// grew with the square of the number of elements.
//
// It holds plain pointers: ask it only while the interface it was made from is unchanged.
class HitGrid {
 public:
  explicit HitGrid(const SceneManager& scenes);

  // The topmost element under `point` that a hit test reaches, as HitTester::Raycast.
  SceneObject* Raycast(Vector2 point) const;

 private:
  using Index = std::uint32_t;  // a position in drawing order

  void Add(SceneObject& object);
  int Column(float x) const;
  int Row(float y) const;

  std::vector<SceneObject*> elements_;  // in drawing order
  std::vector<Rect> rects_;
  // Elements whose rectangle is not finite, tried at every point.
  std::vector<Index> everywhere_;
  // Where each column and row after the first begins; a cell holds its lower bounds.
  std::vector<float> column_starts_, row_starts_;
  int columns_ = 0, rows_ = 0;
  // Per cell, the elements whose rectangle meets it, in drawing order.
  std::vector<std::vector<Index>> cells_;
};

}  // namespace hv
