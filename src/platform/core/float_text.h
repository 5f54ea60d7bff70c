#pragma once

#include <charconv>
#include <initializer_list>
#include <string>

namespace hv {

// The shortest decimal text that reads back as the same number ("1.5", "0", "-0"): the form of
// every number the app writes into log lines and transcripts.
template <class Number>
void AppendFloatText(std::string& out, Number value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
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
