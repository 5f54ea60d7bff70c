#pragma once

#include "content/content.h"
#include "platform/core/vector2.h"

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
  // What cropping the background to the screen keeps in view, from its bottom-left corner.
  Vector2 _backgroundFocus{0.5f, 0.5f};
};

}  // namespace hv
