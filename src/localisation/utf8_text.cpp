#include "localisation/utf8_text.h"

#include <utf8cpp/utf8.h>

#include <cstdint>
#include <cstring>
#include <iterator>

namespace hv {

std::size_t Utf8Text::FirstInvalid(std::string_view text) {
  // Every byte of a multi-byte sequence is 0x80 or above, so the text splits into ASCII runs,
  // valid as they stand and skipped a word at a time, and short runs of high bytes that the
  // library checks. A whole-file check then costs a fraction of the parse it guards.
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    for (std::uint64_t word; i + sizeof word <= size; i += sizeof word) {
      std::memcpy(&word, data + i, sizeof word);
      if (word & kHighBits) break;
    }
    while (i < size && static_cast<unsigned char>(data[i]) < 0x80) ++i;
    if (i == size) break;
    std::size_t run_end = i;
    while (run_end < size && static_cast<unsigned char>(data[run_end]) >= 0x80) ++run_end;
    const char* bad = utf8::find_invalid(data + i, data + run_end);
    if (bad != data + run_end) return static_cast<std::size_t>(bad - data);
    i = run_end;
  }
  return npos;
}

std::string Utf8Text::Repaired(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out));
  return out;
}

}  // namespace hv
