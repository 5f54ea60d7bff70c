#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/interest_point_data.h"

namespace hv {

// The progress of every interest point, by position in the visit's list, as held in memory
// and written to the progress file.
struct InterestPointsData {
  std::vector<InterestPointData> _interestPoints;

  // The compact text of the progress file: one line, no spaces, keys in field order.
  std::string ToJson() const;
  // The compact text of one entry, as it stands in the array.
  static std::string EntryJson(const InterestPointData& data);
  // The file's text around the entries, which are joined by commas.
  static constexpr std::string_view kTextBegin = "{\"_interestPoints\":[";
  static constexpr std::string_view kTextEnd = "]}";

  // The record in `text`, or nullopt with the reason in `error`. An empty text, a missing
  // array or missing keys of an entry read as untouched progress; unknown keys are ignored.
  static std::optional<InterestPointsData> FromJson(std::string_view text, std::string* error);
};

}  // namespace hv
