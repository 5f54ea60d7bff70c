/*
 * Turns a language name or a locale string into one of the names in kLanguages, or "Unknown".
 * FromText tries whole names first and then the leading language code; FromEnvironment picks one
 * variable and passes its value through FromText.
 */
#include "platform/system/locale_language.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace hv {
namespace {

constexpr std::string_view kUnknown = "Unknown";

constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kLanguages{{
    {"ar", "Arabic"},
    {"ca", "Catalan"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"zh", "Chinese"},
}};

// Handles ASCII letters alone, so the result does not depend on the process's C locale as
// std::tolower does.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> LocaleLanguage::FromText(std::string_view text) {
  for (const auto& [code, name] : kLanguages) {
    if (SameIgnoringCase(text, name)) return std::string(name);
  }
  // Needed because the length check below would refuse this seven-letter word.
  if (SameIgnoringCase(text, kUnknown)) return std::string(kUnknown);

  // language[_territory][.codeset][@modifier], or a tag such as fr-FR: only the language
  // code, two or three letters, decides.
  std::size_t end = 0;
  while (end < text.size() && IsLetter(text[end])) ++end;
  const std::string_view code = text.substr(0, end);
  const std::string_view rest = text.substr(end);
  // The code must end the text or be followed by a separator: "fr_CA" passes, "fr1" is refused.
  if (!rest.empty() && rest.find_first_of("_-.@") != 0) return std::nullopt;
  // Comes before the length check, which would refuse both; "C.UTF-8" arrives here as "C".
  if (SameIgnoringCase(code, "C") || SameIgnoringCase(code, "POSIX")) {
    return std::string(kUnknown);
  }
  if (code.size() < 2 || code.size() > 3) return std::nullopt;
  for (const auto& [iso, name] : kLanguages) {
    if (SameIgnoringCase(code, iso)) return std::string(name);
  }
  // Shaped like a locale but not in the table, such as "sv_SE".
  return std::string(kUnknown);
}

std::string LocaleLanguage::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable with a value decides, even if it is no locale: LC_ALL set to "fr1" gives
    // "Unknown" although LANG holds "fr_FR".
    if (value && *value) return FromText(value).value_or(std::string(kUnknown));
  }
  return std::string(kUnknown);
}

}  // namespace hv
