#pragma once

#include "content/content.h"

namespace hv {

class Texture;

// A 360-degree panorama.
class Content360 : public Content {
  HV_KIND(Content360)

 public:
  Content360() { _type = Type::View; }

  const Texture* _image360 = nullptr;
};

}  // namespace hv
