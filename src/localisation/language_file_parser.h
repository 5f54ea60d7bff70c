#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localisation/language_dictionary.h"

namespace hv {

// Turns the text of a language file (one "key=text" entry per line) into the key-to-text map.
// A byte order mark at the start is skipped; an entry with bytes that are not UTF-8 is kept
// with U+FFFD in their place and reported with its line, so no text that gets in is malformed.
// Pure: it logs nothing and touches no file, so the language manager reads the file, hands the
// text over and logs the returned messages in order.
class LanguageFileParser {
 public:
  // The two sources of a language file cut their lines differently, and a file that moves from
  // one to the other must keep reading the way its source always has.
  enum class LineEnds {
    kCrLfLfOrCr,  // persistent data folder: CR LF, LF and a lone CR each end a line
    kCrLfOrLf,    // built-in resource: only CR LF and LF end a line, a lone CR is text
  };

  using Dictionary = LanguageDictionary;

  struct Message {
    enum class Level { kInformation, kWarning, kError };
    Level level;
    std::string text;

    bool operator==(const Message&) const = default;
  };

  struct Result {
    Dictionary texts;
    std::vector<Message> messages;
  };

  // Parses into a fresh map.
  static Result Parse(std::string_view file_text, LineEnds line_ends);

  // Adds the entries of `file_text` to `texts`, which the caller owns and has emptied, so that a
  // live map handed out elsewhere stays the same object. Keys already present keep their text
  // and are reported. Messages are appended in file order. The text is taken by value because
  // `texts` keeps it and points into it: a caller done with its text moves it in, and nothing
  // is copied.
  static void ParseInto(std::string file_text, LineEnds line_ends, Dictionary& texts,
                        std::vector<Message>& messages);

  // The escape of a text: every backslash-n pair becomes a line feed, nothing else changes.
  static std::string UnescapeText(std::string_view text);
};

}  // namespace hv
