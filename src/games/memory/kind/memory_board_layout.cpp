#include "games/memory/kind/memory_board_layout.h"

#include <algorithm>
#include <cmath>

#include "authoring/scenes/scene_elements.h"

namespace hv {
namespace {

// The portrait screen is 60 degrees high.
const float kHalfHeight = std::tan(30.0f * 3.14159265f / 180.0f);
const float kHalfWidth = kHalfHeight * SceneElements::kWidth / SceneElements::kHeight;

}  // namespace

MemoryBoardLayout::MemoryBoardLayout(int cards, int columns)
    : columns_(std::clamp(columns, 1, std::max(1, cards))),
      rows_((std::max(cards, 0) + columns_ - 1) / columns_) {
  const float board_width = static_cast<float>(columns_) * kColumnStep;
  const float board_height = static_cast<float>(rows_) * kRowStep;
  // The board keeps clear of the timer above it.
  distance_ = std::max((board_width / 2 + 0.3f) / kHalfWidth,
                       (board_height / 2 + 0.3f) / (kHalfHeight * 0.6f));
}

Vector3 MemoryBoardLayout::CardPosition(int index) const {
  const int column = index % columns_, row = index / columns_;
  return {(static_cast<float>(column) - static_cast<float>(columns_ - 1) / 2) * kColumnStep,
          (static_cast<float>(rows_ - 1) / 2 - static_cast<float>(row)) * kRowStep, 0};
}

Vector2 MemoryBoardLayout::CardPixels() const {
  const float pixels_per_unit = SceneElements::kHeight / (2 * distance_ * kHalfHeight);
  return {kCardSize.x * pixels_per_unit, kCardSize.y * pixels_per_unit};
}

}  // namespace hv
