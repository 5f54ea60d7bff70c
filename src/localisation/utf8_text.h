#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hv {

// UTF-8 checks for text that comes from outside (language files from the bundle or the content
// server): the app shows and writes every text as UTF-8, so bad bytes are found and replaced
// before a text gets in. The rules themselves are the utf8cpp library's.
class Utf8Text {
 public:
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  static constexpr std::size_t npos = std::string_view::npos;

  // The offset of the first byte that is not part of a valid UTF-8 sequence, or npos.
  static std::size_t FirstInvalid(std::string_view text);
  static bool IsValid(std::string_view text) { return FirstInvalid(text) == npos; }
  // `text` with each invalid sequence replaced by U+FFFD.
  static std::string Repaired(std::string_view text);
};

}  // namespace hv
