#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace hv {

class LanguageManager;

// What a screen reader reads for an element that shows no text of its own (a puzzle's slot, a
// memory card, the bell): a key's text in the language shown, asked again each time the
// accessibility tree is built, so that it follows a change of language.
class SpokenText {
 public:
  // `key`'s text, with " `number`" after it when `number` is not 0 ("Slot 3"); empty before
  // a language is loaded.
  static std::function<std::string()> Of(LanguageManager* language, std::string_view key,
                                         int number = 0);
};

}  // namespace hv
