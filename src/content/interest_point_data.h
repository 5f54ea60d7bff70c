#pragma once

#include <cstdint>

namespace hv {

// The saved progress of one interest point, matched to it by its number.
struct InterestPointData {
  std::int32_t _id = 0;
  bool _introductionVisited = false;
  bool _documentVisited = false;
  bool _360Visited = false;
  bool _gameVisited = false;
  bool _gameCompleted = false;

  bool operator==(const InterestPointData&) const = default;
};

}  // namespace hv
