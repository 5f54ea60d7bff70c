#pragma once

#include <string>
#include <string_view>

namespace hv {

// Where the app's own screens show each of their text keys, in an author's words, so that a
// missing key says which label it would leave blank.
class AppTextKeyUses {
 public:
  // "the 360 view: the hotspot pop-up's close button"; a key the app does not show gives
  // "the app's screens".
  static std::string Of(std::string_view key);
};

}  // namespace hv
