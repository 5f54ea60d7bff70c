#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// The content server's answer to "which languages, in which version". Only entries that name a
// known language, once, with a 32-bit integer version are kept: the names later become file
// paths and preference keys, so no other server text may get that far.
class LanguageVersionList {
 public:
  struct Entry {
    std::string name;
    std::int32_t version = 0;

    bool operator==(const Entry&) const = default;
  };

  // Never throws. Whatever is skipped is described in warnings(), for the caller to log.
  static LanguageVersionList Parse(std::string_view body,
                                   std::span<const std::string_view> known_names);

  // In the server's order, which is the order the downloads start in.
  const std::vector<Entry>& entries() const { return entries_; }
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  std::vector<Entry> entries_;
  std::vector<std::string> warnings_;
};

}  // namespace hv
