/*
 * Keeps the liveness flag in shared memory, so its holders can still read false after the object
 * is freed.
 */
#include "platform/core/object.h"

namespace hv {

Object::Object(std::string name)
    : name_(std::move(name)), alive_(std::make_shared<bool>(true)), alive_const_(alive_) {}

Object::~Object() { *alive_ = false; }

std::string Object::ToString() const {
  std::string text = name_;
  text += " (";
  text += kind();
  text += ')';
  return text;
}

}  // namespace hv
