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

 protected:
  // For pictures whose size changes while they live, such as a camera feed.
  void SetSize(int width, int height);

 private:
  int width_;
  int height_;
};

}  // namespace hv
