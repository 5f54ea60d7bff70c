#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "localisation/language_manager.h"

namespace hv {

// The app's own texts for the keys its screens gained after visits were first written: a
// language file from an older visit, built in or downloaded, lacks them, and its labels would
// otherwise be blank. A language file that defines one of these keys keeps its own text.
class BuiltInTexts {
 public:
  struct Entry {
    std::string_view key;
    std::string_view french;
    std::string_view english;
  };

  static std::span<const Entry> All();
  // The app's text for `key` in `language`; nothing for a key it has no text of its own for.
  static std::optional<std::string_view> Of(std::string_view key,
                                            LanguageManager::Languages language);
};

}  // namespace hv
