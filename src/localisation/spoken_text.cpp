#include "localisation/spoken_text.h"

#include "localisation/language_manager.h"

namespace hv {

std::function<std::string()> SpokenText::Of(LanguageManager* language, std::string_view key,
                                            int number) {
  return [language, key = std::string(key), number] {
    std::string text =
        language && language->_isLoaded ? language->GetText(key).value_or("") : std::string();
    return number ? text + " " + std::to_string(number) : text;
  };
}

}  // namespace hv
