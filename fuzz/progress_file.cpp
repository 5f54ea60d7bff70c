#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/interest_points_data.h"

// Whatever the progress file holds, reading gives a record or a reason, and a record read
// writes back to a text that reads as the same record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto record = hv::InterestPointsData::FromJson(text, &error);
  if (!record) {
    if (error.empty()) std::abort();
    return 0;
  }
  const std::string written = record->ToJson();
  const auto again = hv::InterestPointsData::FromJson(written, &error);
  if (!again || again->_interestPoints != record->_interestPoints) std::abort();
  if (again->ToJson() != written) std::abort();
  return 0;
}
