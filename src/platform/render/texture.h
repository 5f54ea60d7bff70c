#pragma once

#include <string>

#include "platform/core/object.h"

namespace hv {

// A picture in memory, known here by its name and size in pixels.
class Texture : public Object {
  HV_KIND(Texture)

 public:
  Texture(std::string name, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
};

}  // namespace hv
