#pragma once

#include "content/content.h"

namespace hv {

class Sprite;

// A guide character, a background picture and a text.
class ContentIntroduction : public Content {
  HV_KIND(ContentIntroduction)

 public:
  ContentIntroduction() { _type = Type::Introduction; }

  std::string _descriptionKey;
  const Sprite* _characterImage = nullptr;
  const Sprite* _backgroundImage = nullptr;
};

}  // namespace hv
