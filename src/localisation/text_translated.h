#pragma once

#include <string>

#include "localisation/language_manager.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace hv {

class Text;

// Shows the text of a key in the current language on the text element of its object, and
// follows every language load from creation to destruction, also while hidden.
class TextTranslated : public Component {
  HV_KIND(TextTranslated)

 public:
  const std::string& TextKey() const { return _textKey; }
  // Shows the new key's text at once.
  void SetTextKey(std::string key);
  // The text element of this object, looked up again once the cached one is gone.
  Text* TextComponent();

  // The language is not used: the text is always looked up in the manager's current texts.
  void Refresh(LanguageManager::Languages lang);

  LanguageManager* _languageManager = nullptr;
  std::string _textKey;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Ref<Text> _textComponent;
};

}  // namespace hv
