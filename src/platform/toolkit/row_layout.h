#pragma once

namespace hv {

// A container that places its rows one under the other by their heights. A row that changed
// its height asks the containers above it to place the rows again at once, so that a tap made
// in the same frame lands where it was aimed.
class RowLayout {
 public:
  virtual ~RowLayout() = default;
  virtual void Arrange() = 0;
};

}  // namespace hv
