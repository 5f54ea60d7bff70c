#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "localisation/language_file_parser.h"
#include "localisation/utf8_text.h"

namespace {

// Beyond not crashing, the line rules must hold for any input: a key never holds the separator
// or a line break, in the folder's file no text keeps a CR, and whatever gets in is UTF-8.
void Check(std::string_view file, hv::LanguageFileParser::LineEnds line_ends) {
  const auto result = hv::LanguageFileParser::Parse(file, line_ends);
  const bool folder = line_ends == hv::LanguageFileParser::LineEnds::kCrLfLfOrCr;
  for (const auto& [key, text] : result.texts) {
    if (key.find_first_of("=\n") != std::string::npos) std::abort();
    if (!key.empty() && key.front() == '#') std::abort();
    if (folder && (key.find('\r') != std::string::npos || text.find('\r') != std::string::npos)) {
      std::abort();
    }
    if (!hv::Utf8Text::IsValid(key) || !hv::Utf8Text::IsValid(text)) std::abort();
    // U+FFFD, three bytes, stands for each bad byte at most.
    if (text.size() > 3 * file.size()) std::abort();
  }
  if (result.texts.size() + result.messages.size() > file.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  Check(file, hv::LanguageFileParser::LineEnds::kCrLfLfOrCr);
  Check(file, hv::LanguageFileParser::LineEnds::kCrLfOrLf);
  return 0;
}
