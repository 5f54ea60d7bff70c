#pragma once

#include <string>
#include <vector>

#include "content/interest_points_data.h"

namespace hv {

// The progress file's text, kept between saves so that a save serialises again only the
// entries that changed: a content change touches one or two of possibly a thousand entries.
class InterestPointsDataText {
 public:
  // The same bytes as data.ToJson().
  const std::string& Text(const InterestPointsData& data);

 private:
  std::vector<InterestPointData> records_;
  std::vector<std::string> entries_;
  std::string text_;
};

}  // namespace hv
