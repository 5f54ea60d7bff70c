#pragma once

#include "content/content.h"

namespace hv {

class Sprite;

// A picture and a long text.
class ContentDocument : public Content {
  HV_KIND(ContentDocument)

 public:
  ContentDocument() { _type = Type::Document; }

  std::string _descriptionKey;
  const Sprite* _mainImage = nullptr;
};

}  // namespace hv
