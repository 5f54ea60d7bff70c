#include "platform/toolkit/hit_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/scene_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/toolkit/hit_tester.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/sorting_order.h"

namespace hv {
namespace {

// Elements per cell that the grid aims at; a few keep a point's tries short.
constexpr double kElementsPerCell = 2;
constexpr int kMaxCellsPerSide = 256;

bool IsFinite(const Rect& rect) {
  return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.x + rect.width) &&
         std::isfinite(rect.y + rect.height);
}

template <class F>
void VisitTree(SceneObject& object, F& visit) {
  if (object.destroyed()) return;
  visit(object);
  for (std::size_t i = 0; i < object.child_count(); ++i) VisitTree(*object.child(i), visit);
}

// Where the cells after the first begin: `parts` - 1 values that cut `values` into parts of
// about the same count, without repeats.
std::vector<float> Quantiles(std::vector<float> values, int parts) {
  std::sort(values.begin(), values.end());
  std::vector<float> starts;
  for (int i = 1; i < parts; ++i) {
    const float value =
        values[values.size() * static_cast<std::size_t>(i) / static_cast<std::size_t>(parts)];
    if (starts.empty() || value > starts.back()) starts.push_back(value);
  }
  return starts;
}

}  // namespace

HitGrid::HitGrid(const SceneManager& scenes) {
  // The same order as the raycast: roots by sorting order, then in load and scene order, each
  // tree depth first; the last element that can be hit at a point is the topmost.
  auto add = [this](SceneObject& object) { Add(object); };
  for (SceneObject* root : HitTester::RootsInDrawingOrder(scenes)) VisitTree(*root, add);

  // The cells follow where the elements are, not an even split of their extent: a long list
  // scrolled far below the screen would otherwise squeeze everything shown into a few cells.
  std::vector<float> xs, ys;
  for (std::size_t i = 0; i < rects_.size(); ++i) {
    const Rect& r = rects_[i];
    if (!IsFinite(r)) {
      everywhere_.push_back(static_cast<Index>(i));
      continue;
    }
    xs.push_back(r.center().x);
    ys.push_back(r.center().y);
  }
  if (xs.empty()) return;
  const int side = std::clamp(
      static_cast<int>(std::ceil(std::sqrt(static_cast<double>(xs.size()) / kElementsPerCell))), 1,
      kMaxCellsPerSide);
  column_starts_ = Quantiles(std::move(xs), side);
  row_starts_ = Quantiles(std::move(ys), side);
  columns_ = static_cast<int>(column_starts_.size()) + 1;
  rows_ = static_cast<int>(row_starts_.size()) + 1;
  cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
  for (std::size_t i = 0; i < rects_.size(); ++i) {
    const Rect& r = rects_[i];
    if (!IsFinite(r)) continue;
    const int last_row = Row(r.y + r.height);
    const int last_column = Column(r.x + r.width);
    for (int row = Row(r.y); row <= last_row; ++row) {
      for (int column = Column(r.x); column <= last_column; ++column) {
        cells_[static_cast<std::size_t>(row * columns_ + column)].push_back(static_cast<Index>(i));
      }
    }
  }
}

void HitGrid::Add(SceneObject& object) {
  // Only an element with a rectangle can be hit; whether it is, the raycast's own test says
  // at each point.
  if (!object.active_in_hierarchy()) return;
  const auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return;
  Rect screen = rect->screen_rect();
  // A rectangle of negative size contains no point.
  if (screen.width < 0 || screen.height < 0) return;
  elements_.push_back(&object);
  rects_.push_back(screen);
}

int HitGrid::Column(float x) const {
  return static_cast<int>(std::upper_bound(column_starts_.begin(), column_starts_.end(), x) -
                          column_starts_.begin());
}

int HitGrid::Row(float y) const {
  return static_cast<int>(std::upper_bound(row_starts_.begin(), row_starts_.end(), y) -
                          row_starts_.begin());
}

SceneObject* HitGrid::Raycast(Vector2 point) const {
  static const std::vector<Index> kNone;
  const std::vector<Index>* cell = &kNone;
  if (!cells_.empty() && !std::isnan(point.x) && !std::isnan(point.y)) {
    cell = &cells_[static_cast<std::size_t>(Row(point.y) * columns_ + Column(point.x))];
  }
  // Both lists are in drawing order: walk them together from the top.
  auto a = cell->rbegin();
  auto b = everywhere_.rbegin();
  while (a != cell->rend() || b != everywhere_.rend()) {
    Index next;
    if (b == everywhere_.rend() || (a != cell->rend() && *a > *b)) {
      next = *a++;
    } else {
      next = *b++;
    }
    // The rectangle kept holds what the element can be hit in (a viewport only clips it): most
    // of a crowded cell is passed over here, without the raycast's own test.
    if (!rects_[next].Contains(point)) continue;
    SceneObject* element = elements_[next];
    if (HitTester::IsTarget(*element, point)) return element;
  }
  return nullptr;
}

}  // namespace hv
