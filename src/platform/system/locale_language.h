#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv {

// The system language in the form the app asks about: an English language name ("French",
// "English", "German", ...) or "Unknown". Read from a name in any case or from a POSIX locale,
// as a command line or the environment gives it.
class LocaleLanguage {
 public:
  // "French", "french", "fr", "fr_FR.UTF-8", "fr-FR" -> "French"; "C", "POSIX" and the locale
  // of a language outside the table -> "Unknown"; nothing for a text that is neither a known
  // name nor a locale ("Frnech"), so a caller can refuse it.
  static std::optional<std::string> FromText(std::string_view text);
  // The language of the locale that decides message language, as desktop programs take it:
  // LC_ALL, then LC_MESSAGES, then LANG, the first one set and not empty; "Unknown" without
  // one or for a value that is no locale.
  static std::string FromEnvironment();
};

}  // namespace hv
