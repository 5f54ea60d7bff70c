#include "localisation/language_file_parser.h"

#include <cstring>
#include <string>

#include "localisation/utf8_text.h"

namespace hv {
namespace {

constexpr char kSeparator = '=';
constexpr char kComment = '#';
constexpr std::string_view kDuplicatedKey = "Duplicated key: ";

// Works on const and mutable text alike: the parser reads the file in place and rewrites
// escaped texts where they lie.
template <typename Char>
Char* Find(Char* from, Char* to, char c) {
  // memchr is vectorised; it is the whole speed of the scan. An empty view may carry a null
  // pointer, which memchr must not be given even with a zero length.
  if (from == to) return to;
  Char* hit = static_cast<Char*>(std::memchr(from, c, static_cast<std::size_t>(to - from)));
  return hit != nullptr ? hit : to;
}

// Turns every backslash-n pair of [begin, end) into a line feed where it lies and returns the
// new end; `slash` is the first backslash of the range, or `end`. The result is never longer
// than the input, so it can overwrite it.
char* UnescapeInPlace(char* begin, char* slash, char* end) {
  if (slash == end) return end;
  char* out = begin;
  const char* done = begin;
  while (slash != end) {
    if (slash + 1 != end && slash[1] == 'n') {
      std::memmove(out, done, static_cast<std::size_t>(slash - done));
      out += slash - done;
      *out++ = '\n';
      done = slash + 2;
      slash = Find(slash + 2, end, '\\');
    } else {
      // A lone backslash stays; the next one may still start a pair ("\\n" gives "\" + LF).
      slash = Find(slash + 1, end, '\\');
    }
  }
  std::memmove(out, done, static_cast<std::size_t>(end - done));
  return out + (end - done);
}

// Reads the lines of a file held in memory the dictionary owns, adding their entries.
class EntryReader {
 public:
  // `check_utf8` for a file known to hold bad bytes somewhere: each entry is then checked.
  EntryReader(char* file_begin, char* file_end, bool check_utf8,
              LanguageFileParser::Dictionary& texts,
              std::vector<LanguageFileParser::Message>& messages)
      : file_end_(file_end),
        check_utf8_(check_utf8),
        texts_(texts),
        messages_(messages),
        next_slash_(file_begin) {}

  void AddLine(char* begin, char* end, std::size_t line) {
    if (begin == end || *begin == kComment) return;
    char* separator = Find(begin, end, kSeparator);
    if (separator == end) return;
    const std::string_view key(begin, static_cast<std::size_t>(separator - begin));
    char* text = separator + 1;
    if (check_utf8_ &&
        !Utf8Text::IsValid(std::string_view(begin, static_cast<std::size_t>(end - begin)))) {
      AddRepaired(key, std::string_view(text, static_cast<std::size_t>(end - text)), line);
      return;
    }
    // Escapes are rare, so the next backslash is searched for across lines rather than in
    // every text: one search per escape instead of one per line.
    if (next_slash_ < text) next_slash_ = Find(text, file_end_, '\\');
    char* slash = next_slash_ < end ? next_slash_ : end;
    // Unescaped before the duplicate check: only texts with a backslash do any work here, and a
    // duplicate's text is simply left unused.
    const char* text_end = UnescapeInPlace(text, slash, end);
    if (!texts_.InsertOwned(key,
                            std::string_view(text, static_cast<std::size_t>(text_end - text)))) {
      ReportDuplicate(key);
    }
  }

 private:
  // A repaired text may be longer than its bytes (U+FFFD takes three), so it cannot be
  // rewritten in place: the entry is copied in. "=" is ASCII and never part of a sequence, so
  // the key ends where it would in a valid file.
  void AddRepaired(std::string_view key, std::string_view text, std::size_t line) {
    messages_.push_back({LanguageFileParser::Message::Level::kWarning,
                         "Invalid UTF-8 on line " + std::to_string(line) +
                             " of the language file, shown as U+FFFD"});
    const std::string repaired_key = Utf8Text::Repaired(key);
    if (!texts_.insert(repaired_key, LanguageFileParser::UnescapeText(Utf8Text::Repaired(text)))) {
      ReportDuplicate(repaired_key);
    }
  }

  void ReportDuplicate(std::string_view key) {
    std::string message(kDuplicatedKey);
    message += key;
    messages_.push_back({LanguageFileParser::Message::Level::kWarning, std::move(message)});
  }

  char* const file_end_;
  const bool check_utf8_;
  LanguageFileParser::Dictionary& texts_;
  std::vector<LanguageFileParser::Message>& messages_;
  char* next_slash_;
};

}  // namespace

std::string LanguageFileParser::UnescapeText(std::string_view text) {
  std::string out(text);
  char* begin = out.data();
  char* end = begin + out.size();
  out.resize(static_cast<std::size_t>(UnescapeInPlace(begin, Find(begin, end, '\\'), end) - begin));
  return out;
}

LanguageFileParser::Result LanguageFileParser::Parse(std::string_view file_text,
                                                     LineEnds line_ends) {
  Result result;
  ParseInto(std::string(file_text), line_ends, result.texts, result.messages);
  return result;
}

void LanguageFileParser::ParseInto(std::string file_text, LineEnds line_ends, Dictionary& texts,
                                   std::vector<Message>& messages) {
  // Editors save files with a byte order mark; it belongs to no key.
  const std::size_t start = std::string_view(file_text).starts_with(Utf8Text::kByteOrderMark)
                                ? Utf8Text::kByteOrderMark.size()
                                : 0;
  if (file_text.size() == start) return;
  const bool check_utf8 = !Utf8Text::IsValid(std::string_view(file_text).substr(start));
  // The dictionary keeps the file and its entries point into it; escaped texts are rewritten
  // where they lie. No allocation or copy per entry.
  const std::size_t size = file_text.size() - start;
  char* pos = texts.Keep(std::move(file_text)) + start;
  char* const end = pos + size;

  // Sized from the length, since counting the lines would be a second pass. The divisor is a
  // short real entry: a file of longer ones leaves the index a little sparse, and one of much
  // shorter ones grows it once or twice, which is cheap as the hashes are kept.
  constexpr std::size_t kShortTypicalLine = 32;
  texts.reserve(texts.size() + size / kShortTypicalLine);

  EntryReader reader(pos, end, check_utf8, texts, messages);
  // The next LF is kept across lines: in a file cut by lone CRs, searching again for it on
  // every line would make the scan quadratic.
  char* next_lf = Find(pos, end, '\n');
  for (std::size_t line = 1; pos < end; ++line) {
    if (next_lf < pos) next_lf = Find(pos, end, '\n');
    char* line_end = next_lf;
    char* next = next_lf == end ? end : next_lf + 1;
    if (line_ends == LineEnds::kCrLfLfOrCr) {
      char* cr = Find(pos, next_lf, '\r');
      if (cr != next_lf) {
        line_end = cr;
        next = (cr + 1 == next_lf && next_lf != end) ? next_lf + 1 : cr + 1;
      }
    } else if (line_end != end && line_end != pos && line_end[-1] == '\r') {
      line_end -= 1;  // the CR of a CR LF; any other CR is part of the line
    }
    reader.AddLine(pos, line_end, line);
    pos = next;
  }
}

}  // namespace hv
