#pragma once

#include "platform/core/vector2.h"
#include "platform/core/vector3.h"

namespace hv {

// Where the memory board's cards lie and how far the camera stands to show them all: the scene
// builder places the cards by it, and the check refuses a board whose cards come out too small
// to tap.
class MemoryBoardLayout {
 public:
  // A card, in world units: width, height and thickness.
  static constexpr Vector3 kCardSize{1.0f, 1.4f, 0.05f};
  static constexpr float kColumnStep = 1.25f;
  static constexpr float kRowStep = 1.65f;
  // The smallest side of a card on the reference screen, in pixels: a fingertip's target.
  static constexpr float kMinCardPixels = 44;

  // `cards` cards in rows of `columns` (clamped to 1 ... cards).
  MemoryBoardLayout(int cards, int columns);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  // The camera's distance from the board, which fits the board below the timer.
  float CameraDistance() const { return distance_; }
  // The centre of card `index` (row by row from the top left) on the board.
  Vector3 CardPosition(int index) const;
  // A card's width and height in pixels of the 1080 × 1920 reference screen.
  Vector2 CardPixels() const;

 private:
  int columns_;
  int rows_;
  float distance_;
};

}  // namespace hv
