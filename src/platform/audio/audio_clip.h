#pragma once

#include <string>

#include "platform/core/object.h"

namespace hv {

// A sound known by its name and length. The sample data stays with the backend that plays it.
class AudioClip : public Object {
  HV_KIND(AudioClip)

 public:
  // A negative length counts as an empty clip.
  AudioClip(std::string name, double length_seconds);

  double length() const { return length_; }

 private:
  double length_;
};

}  // namespace hv
