#include "authoring/bundle/font_coverage_check.h"

#include <utf8cpp/utf8.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "authoring/bundle/bundle_checker.h"
#include "localisation/language_file_parser.h"
#include "platform/render/font_stack.h"
#include "platform/toolkit/text_layout.h"

namespace hv {
namespace {

// Beyond these the warning says how many more: a text in another script lacks hundreds.
constexpr std::size_t kLettersNamed = 8;

// "字" (U+5B57); a control character is named by its number alone.
std::string Name(char32_t letter) {
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(letter));
  if (letter < 0x20 || (letter >= 0x7F && letter < 0xA0)) return number;
  std::string text = "\"";
  utf8::unchecked::append(static_cast<std::uint32_t>(letter), std::back_inserter(text));
  return text + "\" (" + number + ")";
}

// The letters of `text` without a glyph, each once, in order of first appearance.
std::vector<char32_t> MissingLetters(std::string_view text, const FontStack& fonts) {
  std::vector<char32_t> missing;
  std::set<char32_t> seen;
  // Decoded as the screens decode it, so the letters are the ones drawn.
  for (const char32_t letter : TextLayout::Decode(text)) {
    // Line breaks end a line and tabs are drawn as spaces: neither needs a glyph.
    if (letter == U'\n' || letter == U'\t' || !seen.insert(letter).second) continue;
    if (!fonts.HasGlyph(letter)) missing.push_back(letter);
  }
  return missing;
}

}  // namespace

BundleProblems FontCoverageCheck::Warnings(const BundleFiles& files, const VisitBundle& bundle,
                                           const FontStack& fonts) {
  BundleProblems warnings;
  std::set<std::string, std::less<>> shown;
  for (const BundleChecker::Use& use : BundleChecker::TextKeys(bundle)) shown.insert(use.value);
  for (std::string_view language : bundle.languages.Names()) {
    const std::string path = BundleChecker::LanguageFilePath(bundle, language);
    if (!BundleFiles::IsSafePath(path)) return warnings;
    const std::optional<std::string> text = files.Read(path);
    if (!text) continue;
    const LanguageFileParser::Result parsed =
        LanguageFileParser::Parse(*text, LanguageFileParser::LineEnds::kCrLfOrLf);
    for (const auto& [key, value] : parsed.texts) {
      if (!shown.contains(key)) continue;
      const std::vector<char32_t> missing = MissingLetters(value, fonts);
      if (missing.empty()) continue;
      std::string letters;
      for (std::size_t i = 0; i < missing.size() && i < kLettersNamed; ++i) {
        letters += (i == 0 ? "" : ", ") + Name(missing[i]);
      }
      if (missing.size() > kLettersNamed) {
        letters += " and " + std::to_string(missing.size() - kLettersNamed) + " more";
      }
      warnings.push_back({path, "",
                          "the text of the key \"" + std::string(key) + "\" has " +
                              (missing.size() == 1 ? "a letter" : "letters") +
                              " that no font draws (neither the app's nor one of theme.fonts), "
                              "shown as empty boxes: " +
                              letters});
    }
  }
  return warnings;
}

}  // namespace hv
