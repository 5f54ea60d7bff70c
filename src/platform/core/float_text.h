#pragma once

#include <charconv>
#include <initializer_list>
#include <string>
#include <type_traits>

#if defined(__EMSCRIPTEN__)
#include <cstdio>
#include <cstdlib>
#endif

namespace hv {

// The shortest decimal text that reads back as the same number ("1.5", "0", "-0"): the form of
// every number the app writes into log lines and transcripts.
template <class Number>
void AppendFloatText(std::string& out, Number value) {
  char buffer[32];
#if defined(__EMSCRIPTEN__)
  // The browser toolchain's library has no floating-point to_chars: the fewest significant
  // digits that read back as the same number give the same text for every value the app writes
  // (large whole numbers aside, which it writes with an exponent).
  if constexpr (std::is_floating_point_v<Number>) {
    for (int digits = 1; digits <= 17; ++digits) {
      std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
      if (static_cast<Number>(std::strtod(buffer, nullptr)) == value) break;
    }
    out.append(buffer);
  } else {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
  }
#else
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
#endif
}

template <class Number>
std::string FloatText(Number value) {
  std::string out;
  AppendFloatText(out, value);
  return out;
}

// "(a, b, c)": the text form of vectors and rotations.
inline std::string FloatTuple(std::initializer_list<float> values) {
  std::string out = "(";
  const char* separator = "";
  for (float value : values) {
    out += separator;
    AppendFloatText(out, value);
    separator = ", ";
  }
  return out += ")";
}

}  // namespace hv
