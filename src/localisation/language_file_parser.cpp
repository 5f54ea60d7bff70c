#include "localisation/language_file_parser.h"

#include <cstring>

namespace hv {
namespace {

constexpr char kSeparator = '=';
constexpr char kComment = '#';
constexpr std::string_view kDuplicatedKey = "Duplicated key: ";

const char* Find(const char* from, const char* to, char c) {
  // memchr is vectorised; it is the whole speed of the scan. An empty view may carry a null
  // pointer, which memchr must not be given even with a zero length.
  if (from == to) return to;
  const void* hit = std::memchr(from, c, static_cast<std::size_t>(to - from));
  return hit != nullptr ? static_cast<const char*>(hit) : to;
}

void AddLine(std::string_view line, LanguageFileParser::Dictionary& texts,
             std::vector<LanguageFileParser::Message>& messages) {
  if (line.empty() || line.front() == kComment) return;
  const char* begin = line.data();
  const char* end = begin + line.size();
  const char* separator = Find(begin, end, kSeparator);
  if (separator == end) return;
  auto [entry, inserted] = texts.try_emplace(std::string(begin, separator));
  if (!inserted) {
    std::string text(kDuplicatedKey);
    text += entry->first;
    messages.push_back({LanguageFileParser::Message::Level::kWarning, std::move(text)});
    return;
  }
  entry->second = LanguageFileParser::UnescapeText(std::string_view(separator + 1, end));
}

}  // namespace

std::string LanguageFileParser::UnescapeText(std::string_view text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const char* slash = Find(begin, end, '\\');
  if (slash == end) return std::string(text);

  std::string out;
  out.reserve(text.size());
  const char* done = begin;
  while (slash != end) {
    if (slash + 1 != end && slash[1] == 'n') {
      out.append(done, slash);
      out.push_back('\n');
      done = slash + 2;
      slash = Find(done, end, '\\');
    } else {
      // A lone backslash stays; the next one may still start a pair ("\\n" gives "\" + LF).
      slash = Find(slash + 1, end, '\\');
    }
  }
  out.append(done, end);
  return out;
}

LanguageFileParser::Result LanguageFileParser::Parse(std::string_view file_text,
                                                     LineEnds line_ends) {
  Result result;
  ParseInto(file_text, line_ends, result.texts, result.messages);
  return result;
}

void LanguageFileParser::ParseInto(std::string_view file_text, LineEnds line_ends,
                                   Dictionary& texts, std::vector<Message>& messages) {
  const char* pos = file_text.data();
  const char* const end = pos + file_text.size();
  // Sized once from the length, since counting the lines would be a second pass: real entries
  // are longer than the divisor, so a big file is not rehashed, and an overshoot costs only a
  // few empty buckets.
  constexpr std::size_t kShortestTypicalLine = 16;
  texts.reserve(texts.size() + file_text.size() / kShortestTypicalLine + 1);

  // The next LF is kept across lines: in a file cut by lone CRs, searching again for it on
  // every line would make the scan quadratic.
  const char* next_lf = Find(pos, end, '\n');
  while (pos < end) {
    if (next_lf < pos) next_lf = Find(pos, end, '\n');
    const char* line_end = next_lf;
    const char* next = next_lf == end ? end : next_lf + 1;
    if (line_ends == LineEnds::kCrLfLfOrCr) {
      const char* cr = Find(pos, next_lf, '\r');
      if (cr != next_lf) {
        line_end = cr;
        next = (cr + 1 == next_lf && next_lf != end) ? next_lf + 1 : cr + 1;
      }
    } else if (line_end != end && line_end != pos && line_end[-1] == '\r') {
      line_end -= 1;  // the CR of a CR LF; any other CR is part of the line
    }
    AddLine(std::string_view(pos, line_end), texts, messages);
    pos = next;
  }
}

}  // namespace hv
