/*
 * Keeps a text element in step with the loaded language: creation subscribes Refresh to the
 * language event and shows the text once, and a new key refreshes it again.
 */
#include "localisation/text_translated.h"

#include "platform/core/scene_object.h"
#include "platform/system/log.h"
#include "platform/toolkit/text.h"

namespace hv {
namespace {
constexpr std::string_view kNoManager = "LanguageManager was not found.";
}  // namespace

void TextTranslated::SetTextKey(std::string key) {
  _textKey = std::move(key);
  Refresh(_languageManager ? _languageManager->_language : LanguageManager::Languages::none);
}

Text* TextTranslated::TextComponent() {
  if (!_textComponent.Live()) _textComponent = scene_object().GetComponent<Text>();
  return _textComponent.get();
}

void TextTranslated::Refresh(LanguageManager::Languages /*lang*/) {
  if (!_languageManager) {
    Log::Warning(kNoManager);
    return;
  }
  const auto text = _languageManager->GetText(_textKey);
  // A missing key empties the element rather than leaving the previous text on screen.
  if (Text* element = TextComponent()) element->SetText(text.value_or(std::string()));
}

void TextTranslated::OnCreate() {
  LanguageManager::OnLanguageUpdate.Subscribe(this, &TextTranslated::Refresh);
  if (_languageManager) {
    Refresh(_languageManager->_language);
  } else {
    Log::Warning(kNoManager);
  }
}

void TextTranslated::OnDestroy() {
  // The event is static and can outlive this component, so the subscription from OnCreate has to
  // end here.
  LanguageManager::OnLanguageUpdate.Unsubscribe(this, &TextTranslated::Refresh);
}

}  // namespace hv
